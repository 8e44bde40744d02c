#include "tables/core_dimensions.h"

#include "tables/selection_tables.h"

#include <cmath>

namespace eidesign {
namespace {

// To 0.01 mm, finer than the tables' 0.1 mm, so that a figure reads back as written
// (20 / 3 x 3 is not 20 in binary) and no derived figure carries binary noise into a record.
double toHundredth(double mm) {
    return std::round(mm * 100) / 100;
}

} // namespace

LaminationDimensions scraplessLamination(double EI) {
    const double a = toHundredth(EI / 3);
    return LaminationDimensions{a, toHundredth(a / 2), toHundredth(1.5 * a), EI,
                                toHundredth(2.5 * a)};
}

LaminationDimensions completeLamination(LaminationDimensions given) {
    // Scrapless limbs: each outer limb and the yoke half the tongue (TN-85).
    if (!(given.width > 0))
        given.width = toHundredth(given.tongue + 2 * given.windowWidth + given.tongue);
    if (!(given.height > 0))
        given.height = toHundredth(given.windowHeight + given.tongue);
    return given;
}

CoreData deriveCoreData(const LaminationDimensions& lamination) {
    const double a = lamination.tongue;
    CoreData core;
    // The outline is the lamination's own. From it the method derives, unchanged, the core
    // weight (outline less two windows, times the stack, at the method's 7.85 g/cm^3;
    // design/core_and_turns.cpp; a 3 % silicon steel is 7.65 g/cm^3, as the M330-35A data
    // of the stem_material crate give after emt-net.de, 2.5 % lighter, but the table sizes
    // keep the weights they always had), the magnetic path length (round one window along the
    // centre lines of the limbs and the yoke; estimates/estimates.cpp) and the cooling
    // surface, each of these from the outline alone.
    core.tongue = a;
    core.windowWidth = lamination.windowWidth;
    core.windowHeight = lamination.windowHeight;
    core.width = lamination.width;
    core.height = lamination.height;
    // The bobbin: a two-section bobbin in the window. No published table of EI bobbins was
    // found, so the walls are a model fitted to the tables' own bobbins (tables/bobbin.h)
    // from EI-28 to EI-114, each figure within 1 mm of its row (the winding area within 10 %);
    // the 133.2 bobbin, whose mltB lies below its tongue, was left out of the fit.
    // Depth: the window width less the tube round the tongue and the clearance to the outer
    // limb, together 1 mm + 0.08 a (2.3 mm on EI-48, 3.6 mm on EI-96).
    core.depth = toHundredth(lamination.windowWidth - (1 + 0.08 * a));
    // Traverse of one section: the window height less three walls (two flanges and the
    // divider), each 1.3 mm + 0.04 a thick (1.9 mm on EI-48, 2.6 mm on EI-96), halved.
    core.traverse = toHundredth((lamination.windowHeight - 3 * (1.3 + 0.04 * a)) / 2);
    // The mean turn, 3 mltA + 2 H - mltB (design/winding_sizing.cpp), is the tube's outer
    // round 2 a + 2 H plus 3 (mltA - a) - (mltB - a) for the tube walls and the corners:
    // mltA = 1.1 a + 1 and mltB = 1.03 a + 0.2 make that 2.8 mm + 0.27 a, eight times a tube
    // wall (with its clearance) that grows from 0.6 mm on EI-28 to 1.6 mm on EI-114; the
    // tables' bobbins give 0.8 mm and 1.7 mm.
    core.mltA = toHundredth(1.1 * a + 1);
    core.mltB = toHundredth(1.03 * a + 0.2);
    // The winding area of one section, depth x traverse, as the tables' Awin.
    core.Awin = core.depth * core.traverse;
    return core;
}

double nearestTableSize(double tongue) {
    double nearest = kGivenCoreSizes.front();
    double distance = std::abs(lookupCoreData(nearest).tongue - tongue);
    for (double EI : kGivenCoreSizes) {
        const double d = std::abs(lookupCoreData(EI).tongue - tongue);
        // Rising sizes: an equal distance takes the larger, whose lower flux density is
        // the cooler of the two.
        if (d <= distance) {
            nearest = EI;
            distance = d;
        }
    }
    return nearest;
}

} // namespace eidesign
