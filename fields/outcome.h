#pragma once

#include "fields/expected.h"
#include "fields/fields.h"
#include "text/language.h"

#include <optional>
#include <string>

namespace eidesign {

/// Why a run could not go on.
enum class StopReason {
    NotANumber,               ///< a field the run needs spells no number
    Negative,                 ///< an input field holds a negative number
    PowerAbove500,            ///< the output power is beyond the design basis
    AnswerNotANumber,         ///< the answer to the core question spells no number
    QuestionUnanswered,       ///< the core question was cancelled; reported quietly
    NoCoreData,               ///< the core size read back has no table row
    ZeroPrimaryVoltage,       ///< U1 = 0: the turns ratio divides by it
    ZeroPrimaryTurns,         ///< N1 = 0: the primary current estimate divides by it
    ZeroOutputPower,          ///< a secondary's wire is chosen while P2 = 0
    ZeroSecondaryTurns,       ///< a secondary's wire is chosen while its turns are 0
    NegativeWindowShare,      ///< a winding's window area per turn comes out negative
    NoRoomForStrand,          ///< dmax = -0.07 mm leaves the strand rule no divisor
    ZeroStrandCount,          ///< a typed diameter with 0 strands: no resistance
    ZeroDiameter,             ///< a chosen wire of diameter 0: no resistance
    PrimaryDropReachesSupply, ///< U1 - I1 x R1 <= 0: no positive voltage left for the turns
    OutOfRange,               ///< a result too large to calculate with
    NotATick,                 ///< a tick box holds neither "0" nor "1"
    NotAGivenCoreSize,        ///< a given core's size is not a size number from 18 to 180
    StackNotPositive,         ///< a given core's stack height is not a positive number
    StackTooHigh,             ///< a given core's stack is above 3 x its tongue (value: the limit)
    NotADcRequirement,        ///< a DC requirement that does not read as KIND:V:A:uF
    DcRowTaken,               ///< a DC requirement on the other half of a centre tap
    CentreTapWithoutHalf,     ///< a centre tap on S7, with no secondary after it
    DcRequirementUnmet,       ///< no AC voltage gives the DC asked for (text: the model's why,
                              ///< in English, kReasonSeparator, then in Chinese)
    DcRowNotDesigned,         ///< a DC-fed row after an unused secondary, which ends the design
    NotAMainsFrequency,       ///< the mains frequency is not 50, 60 or 50/60
    UnequalHalves,            ///< a primary of halves whose high voltage is not twice the low
    TapsNotRising,            ///< a tapped primary of not 2 to 5 rising voltages within 2:1
    MainsToleranceOutOfRange, ///< a mains tolerance is not a percentage on its side of 0 within
                              ///< the range the estimates cover (value: that range's end)
    NotAConstruction,         ///< a construction field (cboBobbin .. txtAmbient) holds a text
                              ///< it does not take
    StackTooLow,              ///< a given core's stack is below a quarter of its tongue (value:
                              ///< the least stack)
    CoreDimensionOutOfRange,  ///< a given core's dimension (coreTongue .. coreHeight) is not a
                              ///< number within its range (value: the tongue it is judged on)
    NoRoomForBobbin,          ///< a given core's window leaves a bobbin no winding room (value:
                              ///< the room its walls take, mm)
    OddHalvesTurns,           ///< primary halves with typed turns that are not an even whole
                              ///< number, which no two equal halves can share
    ReadingGivesNoWire,       ///< a found transformer's winding resistance gives a wire past
                              ///< the standard sizes (text: the resistance; value: the bare
                              ///< diameter it gives, mm)
};

/// Between the English and the Chinese of a reason that a stop carries in its text.
inline constexpr char kReasonSeparator = '\n';

/// Where and why a run stopped.
struct RunStop {
    StopReason reason;
    std::optional<Field> field; ///< field concerned, if any
    int winding = 0;            ///< 1 = P1, 2..8 = S1..S7; 0 when no winding is concerned
    std::string text;           ///< offending text, if any
    double value = 0;           ///< offending value, for reasons that have one
};

/// What a step of the method comes to: done, or where and why the run stopped.
using StepOutcome = Expected<void, RunStop>;

/// The stop as a sentence a user understands, naming the field or winding.
std::string describe(const RunStop& stop, Language language);

/// What the field holds, in words ("the voltage of S2", "S2 的电压").
std::string describeField(Field field, Language language);

} // namespace eidesign
