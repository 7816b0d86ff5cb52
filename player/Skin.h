#pragma once

#include <QColor>
#include <QObject>
#include <QString>

class QWidget;

namespace vornika {

// The named settings of a skin, as kept in its resource.
struct SkinSettings {
    QString author;
    QString description;
    QString application;
    int hue = 0;
    QColor backColor;
    QColor foreColor;
    QColor panelColor;
    QColor panelTextColor;
    bool applyColors = false;
    bool skinClientArea = false;
    QString styleSheet; // the template with every @Name@ filled in
};

// Parses a skin resource (JSON settings plus a style-sheet template). On a fault it leaves out as
// it was, returns false and, given why, says there what is wrong.
bool parseSkin(const QByteArray &settingsJson, const QString &styleTemplate, SkinSettings &out, QString *why = nullptr);

// The skin control each window carries; it is never seen. ApplyToWindow gives the window and its
// controls the skin's look. It reports a fault by its result and never throws.
class Skin : public QObject {
    Q_OBJECT

public:
    explicit Skin(QObject *parent = nullptr, QString skinName = QStringLiteral("vgreen"));

    bool ApplyToWindow(QWidget *window);

    // The loaded settings of a named skin, read once per process; null when it cannot be read or
    // parsed, which is logged once, with the reason, under the category vornika.skin.
    static const SkinSettings *load(const QString &skinName);

private:
    QString m_skinName;
};

} // namespace vornika
