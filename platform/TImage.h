#pragma once

#include "platform/TPicture.h"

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
};
