#pragma once

#include "TPicture.h"

#include <QWidget>

// A picture box: the picture at its own size from the top-left corner, cut at the edges;
// what it does not cover shows the window's colour.
class TImage : public QWidget
{
    Q_OBJECT

public:
    explicit TImage(QWidget* parent = nullptr);

    TPicture Picture;

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    // The picture as drawn on the screen the box is on; made anew only when the picture or
    // the screen's scale changes.
    QImage shown;
};
