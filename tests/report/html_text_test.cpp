#include "report/html_text.h"

#include <gtest/gtest.h>

namespace eidesign {
namespace {

TEST(HtmlText, ControlsShowOnTheSheet) {
    EXPECT_EQ(escaped("<\x1b[2J>"), "&lt;\\u001b[2J&gt;");
}

} // namespace
} // namespace eidesign
