// The farewell box as the platform shows it: its one button in the user's language, from Qt's
// own translations, showing that word alone with room around it, and room for its whole title.
#include "Form1.h"
#include "Texts.h"
#include "Translations.h"

#include "Ink.h"

#include <QApplication>
#include <QFontDatabase>
#include <QFontMetricsF>
#include <QLibraryInfo>
#include <QMessageBox>
#include <QPushButton>
#include <QTest>
#include <QTimer>
#include <QTranslator>

#include <cstdlib>

using namespace vornika;

class FarewellBoxTest : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void buttonInTheUsersLanguage_data();
    void buttonInTheUsersLanguage();
};

void FarewellBoxTest::buttonInTheUsersLanguage_data()
{
    QTest::addColumn<QLocale>("locale");
    QTest::newRow("Arabic, Egypt") << QLocale(QLocale::Arabic, QLocale::Egypt);
    QTest::newRow("C") << QLocale::c();
    QTest::newRow("English") << QLocale(QLocale::English, QLocale::UnitedStates);
}

void FarewellBoxTest::buttonInTheUsersLanguage()
{
    QFETCH(QLocale, locale);
    const QLocale before;
    QLocale::setDefault(locale);
    QTranslator *installed = installToolkitTranslations(qApp);

    // What Qt's own translation of that language calls the button, read straight from its file.
    QString expected = QStringLiteral("OK");
    if (locale.language() == QLocale::Arabic) {
        QTranslator shipped;
        QVERIFY2(shipped.load(locale,
                              QStringLiteral("qtbase"),
                              QStringLiteral("_"),
                              QLibraryInfo::path(QLibraryInfo::TranslationsPath)),
                 "Qt's Arabic translations are not installed");
        expected = shipped.translate("QPlatformTheme", "OK");
        QVERIFY(!expected.isEmpty());
        QVERIFY(expected != QLatin1String("OK"));
    }

    Form1 form(kWendalo);
    form.show();
    QString shown;
    int boxWidth = 0;
    QRect buttonInk;
    QRect buttonRect;
    QSize wordInk;
    QTimer::singleShot(50, [&] {
        auto *box = qobject_cast<QMessageBox *>(QApplication::activeModalWidget());
        QVERIFY(box);
        QCOMPARE(box->buttons().size(), 1);
        QAbstractButton *ok = box->button(QMessageBox::Ok);
        shown = ok->text().remove(QLatin1Char('&'));
        boxWidth = box->width();
        // The button shows its word alone, whole, clear of its border (2 pixels while it has the
        // focus) by 2 more.
        const QImage withText = rendered(ok);
        const QString caption = ok->text();
        ok->setText(QString());
        buttonInk = inkBetween(withText, rendered(ok));
        ok->setText(caption);
        buttonRect = ok->rect();
        wordInk = referenceInk(shown, ok->font(), 1000);
        ok->click();
    });
    form.Command2->click();

    if (installed) {
        QCoreApplication::removeTranslator(installed);
        delete installed;
    }
    QLocale::setDefault(before);
    QCOMPARE(shown, expected);
    const QString where = QStringLiteral("ink %1 in a button %2, the word alone %3")
                              .arg(rectText(buttonInk), sizeText(buttonRect.size()), sizeText(wordInk));
    QVERIFY2(buttonRect.adjusted(4, 4, -4, -4).contains(buttonInk), qPrintable(where));
    QVERIFY2(std::abs(buttonInk.width() - wordInk.width()) <= 1 && std::abs(buttonInk.height() - wordInk.height()) <= 1,
             qPrintable(where));
    // Wide enough for the title in the title font, bold, beside three title-bar buttons.
    QFont titleFont = QFontDatabase::systemFont(QFontDatabase::TitleFont);
    titleFont.setBold(true);
    const QFontMetricsF title(titleFont);
    QVERIFY2(boxWidth >= title.horizontalAdvance(qstr(texts::kFarewellTitle)) + 6 * title.height(),
             qPrintable(QString::number(boxWidth)));
}

QTEST_MAIN(FarewellBoxTest)
#include "tst_farewell_box.moc"
