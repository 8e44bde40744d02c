// The design window's shop profile: Calibrate from a wound unit (the dialog of
// calibration_dialog.h on the design shown) and the choice of a saved profile,
// which the session's estimates, fills and rise check take from the next
// Calculate on.

#include "ui/design_window.h"

#include "files/file_io.h"
#include "ui/calibration_dialog.h"
#include "ui/long_search.h"

#include <QFileDialog>
#include <QMessageBox>

namespace eidesign::ui {

void DesignWindow::calibrateFromUnit() {
    m_search->finish();
    CalibrationDialog dialog(readFieldTexts(m_fields), m_session.answer(), m_language, this);
    if (dialog.exec() != QDialog::Accepted || !dialog.chosen())
        return;
    m_session.chooseProfile(dialog.chosen()->factors());
    calculate();
}

QString DesignWindow::chooseProfileText() {
    //: Design > Shop Profile: chooses a saved shop profile for the estimates.
    return tr("选择车间配置(&P)…");
}

QString DesignWindow::noProfileText() {
    //: Design > No Shop Profile: the estimates as the model gives them.
    return tr("不用车间配置(&N)");
}

void DesignWindow::chooseShopProfile() {
    m_search->finish();
    //: Title of the file dialog that opens a shop profile.
    const QString path =
        QFileDialog::getOpenFileName(this, tr("选择车间配置"), {}, tr("JSON 文件 (*.json)"));
    if (path.isEmpty())
        return;
    chooseShopProfileFile(path.toUtf8().toStdString());
}

bool DesignWindow::chooseShopProfileFile(const std::string& path) {
    // A profile is a few hundred bytes: 64 kB is far more than one needs.
    const Expected<std::string, FileReadFailure> bytes = readRegularFile(path, 64 * 1024);
    if (!bytes) {
        //: A shop profile file that cannot be read.
        QMessageBox::warning(this, windowTitle(), tr("无法读取此文件。"));
        return false;
    }
    const Expected<ShopProfile, std::string> profile = readShopProfile(*bytes, m_language);
    if (!profile) {
        QMessageBox::warning(this, windowTitle(), toQString(profile.error()));
        return false;
    }
    m_session.chooseProfile(profile->factors());
    calculate();
    return true;
}

void DesignWindow::clearShopProfile() {
    m_search->finish();
    m_session.chooseProfile({});
    calculate();
}

std::string DesignWindow::profileName() const {
    return m_session.profile().profile;
}

} // namespace eidesign::ui
