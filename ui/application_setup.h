#pragma once

class QApplication;

namespace eidesign::ui {

/// Icon, style and Chinese fonts, for the window and its prompts; the language is
/// WindowTranslation's.
void setUpApplication(QApplication& app);

} // namespace eidesign::ui
