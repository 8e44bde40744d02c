#pragma once

class QApplication;

namespace eidesign::ui {

/// Icon, style, Chinese fonts and Qt's Chinese translation, for the window and its prompts.
void setUpApplication(QApplication& app);

} // namespace eidesign::ui
