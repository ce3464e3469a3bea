// The style of the window's line edits: the desktop style, with each edit's panel kept as a
// picture once drawn. The panel has antialiased rounded corners in some styles, which costs
// more to draw than the text in it, and it looks the same at every keystroke or drag step.
#pragma once

#include <QProxyStyle>

class PanelCacheStyle : public QProxyStyle {
    Q_OBJECT

public:
    // The one instance, over the application's style, which lives as long as the application.
    static PanelCacheStyle* instance();

    void drawPrimitive(PrimitiveElement element, const QStyleOption* option, QPainter* painter,
                       const QWidget* widget = nullptr) const override;

private:
    using QProxyStyle::QProxyStyle;
};
