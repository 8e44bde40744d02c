#pragma once

class QApplication;

namespace eidesign::ui {

/// Style and fonts, for the window and its prompts; the language is WindowTranslation's.
void setUpApplication(QApplication& app);

} // namespace eidesign::ui
