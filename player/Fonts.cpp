#include "Fonts.h"

#include <QFontDatabase>
#include <QHash>
#include <QStringList>

namespace vornika {

namespace {

struct Choices {
    QStringList families; // in order of preference; the first installed one draws the text
    bool fillIn = false;  // the later ones draw what the first lacks
};

Choices choicesFor(const QString &layoutFamily)
{
    // Amiri Quran places every stacked mark of a verse. Rasheeq is a narrow Naskh whose bold keeps
    // the longest button caption clear of its border at 12 pt and the instruction on one line at
    // 11.25 pt; the UI cut of Noto Sans Arabic keeps the about texts within their 17-pixel lines,
    // and lacks the Latin letters and slashes there, which DejaVu Sans draws.
    if (layoutFamily == kVerseFontFamily)
        return {{QStringLiteral("Amiri Quran"), QStringLiteral("Amiri"), QStringLiteral("Noto Naskh Arabic UI")}};
    if (layoutFamily == kButtonFontFamily)
        return {{QStringLiteral("Rasheeq"), QStringLiteral("Noto Naskh Arabic UI"), QStringLiteral("DejaVu Sans")}};
    if (layoutFamily == kAboutFontFamily)
        return {{QStringLiteral("Noto Sans Arabic UI"),
                 QStringLiteral("Noto Naskh Arabic UI"),
                 QStringLiteral("DejaVu Sans")},
                true};
    return {};
}

// The choices this system has, or the layout's name alone when it has none of them.
QStringList installedChoices(const QString &layoutFamily)
{
    // Chosen once a name: every window asks again, and Qt keeps the system's list for the run.
    static QHash<QString, QStringList> chosen;
    const auto known = chosen.constFind(layoutFamily);
    if (known != chosen.constEnd())
        return *known;
    QStringList families;
    const QStringList choices = choicesFor(layoutFamily).families;
    if (!choices.isEmpty()) {
        const QStringList installed = QFontDatabase::families();
        for (const QString &choice : choices) {
            if (installed.contains(choice, Qt::CaseInsensitive))
                families.append(choice);
        }
    }
    if (families.isEmpty())
        families.append(layoutFamily);
    chosen.insert(layoutFamily, families);
    return families;
}

} // namespace

QString installedFamily(const QString &layoutFamily) { return installedChoices(layoutFamily).constFirst(); }

QFont layoutFont(const QString &family, qreal pointSize, int weight)
{
    QFont font;
    const QStringList families = installedChoices(family);
    if (choicesFor(family).fillIn)
        font.setFamilies(families);
    else
        font.setFamily(families.constFirst());
    font.setPointSizeF(pointSize);
    // The layout keeps weights on the 100-900 scale Qt 6 uses as well.
    font.setWeight(QFont::Weight(weight));
    font.setItalic(false);
    font.setUnderline(false);
    font.setStrikeOut(false);
    return font;
}

} // namespace vornika
