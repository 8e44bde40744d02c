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
#include <QSettings>

namespace eidesign::ui {
namespace {

// Where the user's settings keep the shop profile file chosen last: a workshop's profile holds
// for every later design, so the window chooses it again when it starts.
const QString kShopProfileKey = QStringLiteral("shopProfile");

// The profile of the file at `path`, or why it is refused, in the window's words.
Expected<ShopProfile, QString> readProfileFile(const std::string& path, Language language) {
    // A profile is a few hundred bytes: 64 kB is far more than one needs.
    const Expected<std::string, FileReadFailure> bytes = readRegularFile(path, 64 * 1024);
    if (!bytes)
        //: A shop profile file that cannot be read.
        return QCoreApplication::translate("eidesign::ui::DesignWindow", "无法读取此文件。");
    Expected<ShopProfile, std::string> profile = readShopProfile(*bytes, language);
    if (!profile)
        return toQString(profile.error());
    return std::move(*profile);
}

} // namespace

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
    chooseShopProfileFile(utf8(path));
}

bool DesignWindow::chooseShopProfileFile(const std::string& path) {
    const Expected<ShopProfile, QString> profile = readProfileFile(path, m_language);
    if (!profile) {
        QMessageBox::warning(this, windowTitle(), profile.error());
        return false;
    }
    m_session.chooseProfile(profile->factors());
    QSettings().setValue(kShopProfileKey, QString::fromStdString(path));
    calculate();
    return true;
}

void DesignWindow::clearShopProfile() {
    m_search->finish();
    m_session.chooseProfile({});
    QSettings().remove(kShopProfileKey);
    calculate();
}

QString DesignWindow::restoreShopProfile() {
    const QString path = QSettings().value(kShopProfileKey).toString();
    if (path.isEmpty())
        return {};
    const Expected<ShopProfile, QString> profile = readProfileFile(path.toStdString(), m_language);
    if (!profile) {
        QSettings().remove(kShopProfileKey);
        //: The window's start: the shop profile chosen last time is refused now (%1 the
        //: file, %2 why).
        return tr("不再使用车间配置 %1：%2").arg(path, profile.error());
    }
    m_session.chooseProfile(profile->factors());
    return {};
}

std::string DesignWindow::profileName() const {
    return m_session.profile().profile;
}

} // namespace eidesign::ui
