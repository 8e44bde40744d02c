#pragma once

// The design sheet in Qt's print preview: the report page laid out by Qt's
// rich text on A4 portrait, from which the user prints it or saves a PDF.

#include "report/design_report.h"

class QWidget;

namespace eidesign::ui {

/// Shows `report` in a modal print preview over `parent`, in `language`.
void previewReport(QWidget& parent, const DesignReport& report, Language language);

} // namespace eidesign::ui
