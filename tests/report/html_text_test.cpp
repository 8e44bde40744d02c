#include "report/html_text.h"

#include <gtest/gtest.h>

namespace eidesign {
namespace {

TEST(HtmlText, ControlsShowOnTheSheet) {
    EXPECT_EQ(escaped("<\x1b[2J>"), "&lt;\\u001b[2J&gt;");
}

// The form's colours as CSS and SVG take them: two lower-case
// digits a channel, high digit first, a leading zero kept.
TEST(HtmlText, FormColourAsHtml) {
    EXPECT_EQ(htmlColour(ui::kTightVerdictText).text(), "#9c5a00");
    EXPECT_EQ(htmlColour({ui::ColourSource::Rgb, 0x0f, 0xa0, 0xff}).text(), "#0fa0ff");
}

} // namespace
} // namespace eidesign
