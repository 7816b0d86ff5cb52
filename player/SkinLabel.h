#pragma once

#include <QFont>
#include <QTextLayout>
#include <QWidget>

namespace vornika {

// A skinned label: a caption in its stored font, and two 0/1 settings. The label setting 1
// centres the text in the box; 0 ends it at the box's right-hand margin, where a right-to-left
// line starts. The second setting 1 wraps a long text over several lines, 0 keeps it on one.
// Labels with equal settings look alike, and the text stands in the middle of the box upright.
//
// The text's ink, the marks above and below the letters included, keeps a margin inside the box
// and inside the frame around the label (its parent's contents). A text that does not fit at the
// stored size is drawn scaled down just as far as it needs, however far that is, so no word or
// mark is ever cut off; a box with no room at all inside its margins shows nothing.
class SkinLabel : public QWidget {
    Q_OBJECT
    Q_PROPERTY(QString Caption READ Caption WRITE setCaption)

public:
    SkinLabel(QWidget *parent, const QString &objectName, const QFont &font, int labelSetting, int wrapSetting = 1);

    // The caption last written; a visible label shows it once the event loop runs again.
    QString Caption() const { return m_caption; }
    // Writing the caption it already has costs nothing. Several writes before the event loop
    // runs again lay out and repaint once, and not at all when they end on the text shown.
    void setCaption(const QString &caption);
    // The text the label draws now.
    QString shownText() const { return m_shown; }

    int labelSetting() const { return m_labelSetting; }
    // The font the layout gives the label; it never changes.
    QFont storedFont() const { return m_storedFont; }
    // 1 when the text fits its box at the stored size, else the share it is drawn at: 0 when the
    // box has no room for it at all.
    qreal textScale() const;

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    void showCaption();
    // The pixels the ink may cover: the box and the frame's inside, less the margin.
    QRect inkRoom() const;
    // Lays the shown text out for the room it has now, unless it already is.
    void fit() const;
    // Lays the text out in lines as wide as the room allows at this scale; the result is the ink
    // of all lines in unscaled layout coordinates.
    QRectF layOut(qreal width, qreal scale) const;

    const QFont m_storedFont;
    const int m_labelSetting;
    const bool m_wraps;
    QString m_caption;
    QString m_shown;
    bool m_showQueued = false;

    // The layout is made when the label is painted or asked its scale, for the room it has then.
    mutable QTextLayout m_layout;
    mutable bool m_laidOut = false;
    mutable QRect m_laidOutRoom;
    mutable qreal m_scale = 1.0;
    mutable QPointF m_origin; // where the layout's top-left corner is drawn, in the label's pixels
};

} // namespace vornika
