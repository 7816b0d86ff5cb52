/*
 * Turns a named skin's JSON settings and style-sheet template, both read from resources, into
 * colours and a finished style sheet, then applies them to a window. parseSkin checks the JSON,
 * reads four required colours and any tones, and replaces each @Name@ in the template with a hex
 * colour. Skin::load keeps each name's result, success or failure, in one function-local table
 * shared by every Skin, so the files behind a name are read at most once per run.
 */
#include "Skin.h"

#include <QFile>
#include <QHash>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QLoggingCategory>
#include <QPalette>
#include <QWidget>

#include <memory>
#include <utility>

namespace vornika {

namespace {

Q_LOGGING_CATEGORY(lcSkin, "vornika.skin")

bool readColor(const QJsonObject &object, const QString &key, QColor &out)
{
    // A missing key or a value that is not an array gives an empty array, which fails the size
    // check just like a wrong count.
    const QJsonArray rgb = object.value(key).toArray();
    if (rgb.size() != 3)
        return false;
    int parts[3];
    for (int i = 0; i < 3; ++i) {
        if (!rgb[i].isDouble())
            return false;
        // isDouble accepts any JSON number, and toInt falls back to -1 for one it cannot convert,
        // so the range check refuses that value too.
        parts[i] = rgb[i].toInt(-1);
        if (parts[i] < 0 || parts[i] > 255)
            return false;
    }
    out = QColor(parts[0], parts[1], parts[2]);
    return true;
}

// HexRgb drops alpha: pure red comes out as #ff0000.
QString cssColor(const QColor &color) { return color.name(QColor::HexRgb); }

// On failure, why names the path and Qt's error text for load's warning, and out is left
// untouched.
bool readFile(const QString &path, QByteArray &out, QString &why)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) {
        why = QStringLiteral("%1: %2").arg(path, file.errorString());
        return false;
    }
    out = file.readAll();
    return true;
}

} // namespace

bool parseSkin(const QByteArray &settingsJson, const QString &styleTemplate, SkinSettings &out, QString *why)
{
    // A caller may pass no why; reasons then go to a local, so every failure path can still write
    // one.
    QString ignored;
    QString &reason = why ? *why : ignored;
    QJsonParseError error{};
    const QJsonDocument document = QJsonDocument::fromJson(settingsJson, &error);
    if (error.error != QJsonParseError::NoError) {
        reason = QStringLiteral("settings are not JSON: %1 at offset %2").arg(error.errorString()).arg(error.offset);
        return false;
    }
    if (!document.isObject()) {
        reason = QStringLiteral("settings are not a JSON object");
        return false;
    }
    // Checked after the JSON, so a bad settings file is reported before an empty template.
    if (styleTemplate.isEmpty()) {
        reason = QStringLiteral("the style-sheet template is empty");
        return false;
    }
    const QJsonObject root = document.object();
    // A missing or non-object settings entry gives an empty object: the strings come out empty,
    // hue 0 and the flags false, but the colour reads below then fail.
    const QJsonObject settings = root.value(QLatin1String("settings")).toObject();

    // Built in a local and copied to out only at the end, so out is untouched on every failure.
    SkinSettings skin;
    skin.author = settings.value(QLatin1String("m_bstrAuthor")).toString();
    skin.description = settings.value(QLatin1String("m_bstrDescription")).toString();
    skin.application = settings.value(QLatin1String("m_bstrApplication")).toString();
    skin.hue = settings.value(QLatin1String("m_nHue")).toInt();
    skin.applyColors = settings.value(QLatin1String("m_bApplyColors")).toBool();
    skin.skinClientArea = settings.value(QLatin1String("m_bSkinClientArea")).toBool();
    // Each key is paired with the member it fills, so one loop checks all four and stops at the
    // first bad one.
    const std::pair<const char *, QColor *> colors[] = {
        {"m_BackColor", &skin.backColor},
        {"m_ForeColor", &skin.foreColor},
        {"m_PanelColor", &skin.panelColor},
        {"m_PanelTextColor", &skin.panelTextColor},
    };
    for (const auto &[key, color] : colors) {
        if (!readColor(settings, QLatin1String(key), *color)) {
            reason = QStringLiteral("setting %1 is not three numbers from 0 to 255").arg(QLatin1String(key));
            return false;
        }
    }

    // The template names the settings' colours and the look's own tones by @Name@.
    QHash<QString, QString> values{
        {QStringLiteral("BackColor"), cssColor(skin.backColor)},
        {QStringLiteral("ForeColor"), cssColor(skin.foreColor)},
        {QStringLiteral("PanelColor"), cssColor(skin.panelColor)},
        {QStringLiteral("PanelTextColor"), cssColor(skin.panelTextColor)},
    };
    // Tones are optional; a tone with a setting's name, such as BackColor, replaces that colour in
    // the sheet, as insert overwrites.
    const QJsonObject tones = root.value(QLatin1String("tones")).toObject();
    for (auto it = tones.begin(); it != tones.end(); ++it) {
        QColor tone;
        if (!readColor(tones, it.key(), tone)) {
            reason = QStringLiteral("tone %1 is not three numbers from 0 to 255").arg(it.key());
            return false;
        }
        values.insert(it.key(), cssColor(tone));
    }

    QString sheet;
    sheet.reserve(styleTemplate.size());
    qsizetype at = 0;
    // Text before each opening @ is copied, the name up to the next @ is replaced, and scanning
    // resumes after that closing @. For example, a{color:@ForeColor@} becomes a{color:#rrggbb}.
    while (at < styleTemplate.size()) {
        const qsizetype open = styleTemplate.indexOf(QLatin1Char('@'), at);
        if (open < 0) {
            sheet += QStringView(styleTemplate).mid(at);
            break;
        }
        const qsizetype close = styleTemplate.indexOf(QLatin1Char('@'), open + 1);
        if (close < 0) {
            // The offset counts characters from the template's start.
            reason = QStringLiteral("the template's @ at %1 is never closed").arg(open);
            return false;
        }
        const QString name = styleTemplate.mid(open + 1, close - open - 1);
        const auto value = values.constFind(name);
        if (value == values.constEnd()) {
            reason = QStringLiteral("the template names @%1@, which is neither a setting nor a tone").arg(name);
            return false;
        }
        sheet += QStringView(styleTemplate).mid(at, open - at);
        sheet += *value;
        at = close + 1;
    }
    skin.styleSheet = sheet;
    out = skin;
    return true;
}

const SkinSettings *Skin::load(const QString &skinName)
{
    // Each skin is read once; a skin that fails to read stays failed for the run.
    static QHash<QString, std::shared_ptr<const SkinSettings>> cache;
    const auto known = cache.constFind(skinName);
    if (known != cache.constEnd())
        return known->get();

    // Stays null unless all three steps succeed; the && chain stops at the first failure and
    // leaves its reason in why.
    std::shared_ptr<const SkinSettings> loaded;
    QByteArray settings;
    QByteArray styleTemplate;
    SkinSettings skin;
    QString why;
    if (readFile(QStringLiteral(":/skins/%1.json").arg(skinName), settings, why)
        && readFile(QStringLiteral(":/skins/%1.qss").arg(skinName), styleTemplate, why)
        && parseSkin(settings, QString::fromUtf8(styleTemplate), skin, &why))
        loaded = std::make_shared<const SkinSettings>(std::move(skin));
    else
        qCWarning(lcSkin, "skin %s cannot be used: %s", qUtf8Printable(skinName), qUtf8Printable(why));
    // A failed skin's null is cached too, so later calls return null at once without reading or
    // warning again.
    cache.insert(skinName, loaded);
    // The cache keeps the shared_ptr alive, so the returned pointer stays valid for the rest of
    // the run.
    return loaded.get();
}

Skin::Skin(QObject *parent, QString skinName)
    : QObject(parent)
    , m_skinName(std::move(skinName))
{
    setObjectName(QStringLiteral("Skin1"));
}

bool Skin::ApplyToWindow(QWidget *window)
{
    const SkinSettings *skin = load(m_skinName);
    // Load runs even without a window; with no window or no skin, nothing is changed.
    if (!window || !skin)
        return false;
    // Starts from the window's own palette, so roles not set here keep their values; tooltips
    // share the panel colours.
    QPalette palette = window->palette();
    palette.setColor(QPalette::Window, skin->backColor);
    palette.setColor(QPalette::WindowText, skin->foreColor);
    palette.setColor(QPalette::Button, skin->panelColor);
    palette.setColor(QPalette::ButtonText, skin->panelTextColor);
    palette.setColor(QPalette::ToolTipBase, skin->panelColor);
    palette.setColor(QPalette::ToolTipText, skin->panelTextColor);
    window->setPalette(palette);
    // Only turned on here: a skin without the flag leaves the attribute as it was.
    if (skin->skinClientArea)
        window->setAttribute(Qt::WA_StyledBackground);
    // Set after the palette, so the sheet's rules win where both name the same part.
    window->setStyleSheet(skin->styleSheet);
    return true;
}

} // namespace vornika
