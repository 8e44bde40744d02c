#include "fields/design_input.h"
#include "fields/expected.h"

#include <gtest/gtest.h>

#include <string>

namespace eidesign {
namespace {

TEST(Expected, HoldsAValueOrItsReasonEvenWhenBothShareAType) {
    const Expected<std::string, std::string> value = std::string("24");
    const Expected<std::string, std::string> reason = unexpected(std::string("not a number"));
    ASSERT_TRUE(value);
    EXPECT_EQ(*value, "24");
    ASSERT_FALSE(reason);
    EXPECT_EQ(reason.error(), "not a number");

    const Expected<void, int> done;
    const Expected<void, int> failed = 7;
    EXPECT_TRUE(done);
    ASSERT_FALSE(failed);
    EXPECT_EQ(failed.error(), 7);
}

TEST(ReadNumber, GivesTheValueOrTheStopNamingTheField) {
    InMemoryFields fields;
    fields.setText(Field::cboU2, "-3");
    fields.setText(Field::cboI2, "abc");
    const DesignInput input(fields);
    const Expected<double, RunStop> U1 = readNumber(input, Field::cboU1);
    ASSERT_TRUE(U1);
    EXPECT_EQ(*U1, 220);
    const Expected<double, RunStop> U2 = readNumber(input, Field::cboU2, kFirstSecondary);
    ASSERT_FALSE(U2);
    EXPECT_EQ(U2.error().reason, StopReason::Negative);
    EXPECT_EQ(U2.error().winding, kFirstSecondary);
    const Expected<double, RunStop> I2 = readNumber(input, Field::cboI2);
    ASSERT_FALSE(I2);
    EXPECT_EQ(I2.error().reason, StopReason::NotANumber);
    EXPECT_EQ(I2.error().field, Field::cboI2);
    EXPECT_EQ(I2.error().text, "abc");
}

} // namespace
} // namespace eidesign
