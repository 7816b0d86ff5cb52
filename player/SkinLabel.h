#pragma once

#include <QLabel>
#include <QTextLayout>

namespace vornika {

// A skinned label: a caption in its stored font, and two 0/1 settings. The label setting 1
// centres the text in the box, 0 sets it at the start of a right-to-left line; the second
// setting 1 wraps long text over several lines. Labels with equal settings look alike. The text
// fits when its ink, the marks above and below the letters included, lies a margin inside the
// box; a text that does not fit at the stored size is drawn scaled down just enough to fit, so no
// word or mark is ever cut off.
class SkinLabel : public QLabel {
    Q_OBJECT
    Q_PROPERTY(QString Caption READ Caption WRITE setCaption)

public:
    SkinLabel(QWidget *parent, const QString &objectName, const QFont &font, int labelSetting, int wrapSetting = 1);

    // The caption last written; a visible label shows it once the event loop runs again.
    QString Caption() const { return m_caption; }
    // Writing the caption it already has costs nothing. Several writes before the event loop
    // runs again lay out and repaint once, and not at all when they end on the text shown.
    void setCaption(const QString &caption);

    int labelSetting() const { return m_labelSetting; }
    // The font the layout gives the label; it never changes.
    QFont storedFont() const { return font(); }
    // 1 when the text fits its box at the stored size, else the share it is drawn at.
    qreal textScale() const { return m_scale; }

protected:
    void resizeEvent(QResizeEvent *event) override;
    void paintEvent(QPaintEvent *event) override;

private:
    void fitText();
    void showCaption();
    // Lays the text out in lines as wide as the box allows at this scale; the result is the ink
    // of all lines in unscaled layout coordinates.
    QRectF layOut(qreal scale);

    QString m_caption;
    bool m_showQueued = false;
    qreal m_scale = 1.0;
    QTextLayout m_layout;
    QPointF m_origin; // where the layout's top-left corner is drawn, in the label's pixels
    int m_labelSetting;
};

} // namespace vornika
