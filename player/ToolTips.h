#pragma once

#include <QObject>
#include <QString>

#include <initializer_list>

class QFont;
class QWidget;

namespace vornika {

// The rich text a tooltip is shown as: in lines no wider than a reader follows with ease and as
// even in length as the words allow, right to left, with room above the first line and below the
// last for the marks stacked over and under Arabic letters.
QString readableToolTip(const QString &text, const QFont &font);

// Shows the tooltips of the widgets it watches laid out by readableToolTip(); each widget keeps
// its own tooltip text as it was set.
class ReadableToolTips : public QObject {
    Q_OBJECT

public:
    explicit ReadableToolTips(QObject *parent);

    void watch(std::initializer_list<QWidget *> widgets);

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;
};

} // namespace vornika
