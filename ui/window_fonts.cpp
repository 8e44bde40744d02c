#include "ui/window_fonts.h"

#include <QStringList>

namespace eidesign::ui {
namespace {

// 宋体 and 楷体_GB2312 come with Chinese Windows only; on Linux the fallbacks
// carry the Chinese glyphs (fonts-wqy-zenhei is what the scripts install).
QStringList chineseFallbacks() {
    return {QStringLiteral("WenQuanYi Zen Hei"), QStringLiteral("Noto Sans CJK SC"),
            QStringLiteral("Source Han Sans SC"), QStringLiteral("AR PL UMing CN")};
}

// 宋体 sets Latin letters at half the width of a Chinese character; the
// monospaced fallbacks do the same, so numbers fit the narrow boxes as they did.
QStringList songFamilies() {
    return QStringList{QStringLiteral("宋体"), QStringLiteral("SimSun"), QStringLiteral("NSimSun"),
                       QStringLiteral("WenQuanYi Zen Hei Mono"),
                       QStringLiteral("Noto Sans Mono CJK SC")} +
           chineseFallbacks();
}

QStringList kaiFamilies() {
    return QStringList{QStringLiteral("楷体_GB2312"), QStringLiteral("KaiTi_GB2312"),
                       QStringLiteral("楷体"), QStringLiteral("KaiTi"),
                       QStringLiteral("AR PL UKai CN")} +
           chineseFallbacks();
}

// Arial has no Chinese glyphs; the button captions take them from the fallbacks.
QStringList arialFamilies() {
    return QStringList{QStringLiteral("Arial"), QStringLiteral("Liberation Sans")} +
           chineseFallbacks();
}

QFont makeFont(const QStringList& families, qreal points, bool bold) {
    QFont font(families);
    font.setPointSizeF(points);
    font.setBold(bold);
    return font;
}

} // namespace

QFont fontFor(FontRole role) {
    switch (role) {
    case FontRole::Window:
        return makeFont(songFamilies(), 9, false);
    case FontRole::Arial9:
        return makeFont(arialFamilies(), 9, false);
    case FontRole::Arial9Bold:
        return makeFont(arialFamilies(), 9, true);
    case FontRole::Title:
        return makeFont(songFamilies(), 18, true);
    case FontRole::Instructions:
        return makeFont(kaiFamilies(), 10.5, true);
    }
    return {};
}

} // namespace eidesign::ui
