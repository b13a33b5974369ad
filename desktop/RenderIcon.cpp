// Build tool: draws an SVG picture as a square PNG of the given size, for the icon
// theme's fixed-size folders. Usage: hotzonia_render_icon SOURCE.svg SIZE TARGET.png
#include <QImage>
#include <QPainter>
#include <QSvgRenderer>

#include <cstdio>

namespace {

int Fail(const QString& Message)
{
    std::fprintf(stderr, "hotzonia_render_icon: %s\n", qPrintable(Message));
    return 1;
}

} // namespace

int main(int argc, char* argv[])
{
    if (argc != 4)
        return Fail(QStringLiteral("usage: hotzonia_render_icon SOURCE.svg SIZE TARGET.png"));
    const QString Source = QString::fromLocal8Bit(argv[1]);
    const QString Target = QString::fromLocal8Bit(argv[3]);
    bool SizeOk = false;
    const int Size = QString::fromLocal8Bit(argv[2]).toInt(&SizeOk);
    if (!SizeOk || Size < 1 || Size > 1024)
        return Fail(QStringLiteral("the size must be a number of pixels from 1 to 1024"));

    QSvgRenderer Renderer(Source);
    if (!Renderer.isValid())
        return Fail(QStringLiteral("%1 is not a readable SVG picture").arg(Source));

    QImage Icon(Size, Size, QImage::Format_ARGB32_Premultiplied);
    Icon.fill(Qt::transparent);
    QPainter Painter(&Icon);
    Painter.setRenderHint(QPainter::Antialiasing);
    Renderer.render(&Painter);
    Painter.end();
    if (!Icon.save(Target, "PNG"))
        return Fail(QStringLiteral("%1 could not be written").arg(Target));
    return 0;
}
