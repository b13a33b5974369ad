#include "app/TCommandIcons.h"

#include <QHash>

// Q_INIT_RESOURCE may not stand inside a namespace. The icons live in this static library,
// so they are registered by hand before the first use.
static void RegisterIconResources()
{
    Q_INIT_RESOURCE(icons);
}

namespace {

QIcon IconFile(const QString& Name)
{
    [[maybe_unused]] static const bool Registered = (RegisterIconResources(), true);
    return QIcon(QStringLiteral(":/icons/") + Name + QStringLiteral(".svg"));
}

} // namespace

QIcon CommandIcon(int Tag)
{
    static const QHash<int, QString> Files = {
        {10100, QStringLiteral("new-map")},
        {10101, QStringLiteral("wizard")},
        {10103, QStringLiteral("open-html")},
        {10104, QStringLiteral("save")},
        {10105, QStringLiteral("save-as")},
        {10106, QStringLiteral("change-image")},
        {10108, QStringLiteral("close")},
        {10199, QStringLiteral("exit")},
        {10200, QStringLiteral("zoom-in")},
        {10201, QStringLiteral("zoom-out")},
        {10202, QStringLiteral("zoom-normal")},
        {10203, QStringLiteral("rulers")},
        {10204, QStringLiteral("design")},
        {10205, QStringLiteral("preview")},
        {10206, QStringLiteral("back")},
        {10207, QStringLiteral("forward")},
        {10208, QStringLiteral("stop")},
        {10209, QStringLiteral("refresh")},
        {10300, QStringLiteral("rectangle")},
        {10301, QStringLiteral("circle")},
        {10302, QStringLiteral("polygon")},
        {10303, QStringLiteral("select-arrow")},
        {10400, QStringLiteral("cut-area")},
        {10401, QStringLiteral("copy-area")},
        {10402, QStringLiteral("paste-area")},
        {10403, QStringLiteral("delete-area")},
        {10404, QStringLiteral("area-properties")},
        {10405, QStringLiteral("undo")},
        {10406, QStringLiteral("redo")},
        {10407, QStringLiteral("bring-front")},
        {10408, QStringLiteral("send-back")},
        {10409, QStringLiteral("insert-vertex")},
        {10410, QStringLiteral("delete-vertex")},
        {10500, QStringLiteral("image-info")},
        {10501, QStringLiteral("map-properties")},
        {10502, QStringLiteral("copy-map")},
        {10503, QStringLiteral("test-default")},
        {10504, QStringLiteral("test-favorite")},
        {10699, QStringLiteral("options")},
        {10701, QStringLiteral("help-contents")},
        {10702, QStringLiteral("help-online")},
        {10799, QStringLiteral("about")},
        {10801, QStringLiteral("copy-html")},
        {10802, QStringLiteral("select-all")},
    };
    const auto Found = Files.constFind(Tag);
    return Found == Files.constEnd() ? QIcon() : IconFile(*Found);
}

// The smallest size has a picture of its own, drawn on its pixel grid: the large one,
// scaled down that far, blurs its frame and handles.
QIcon AppIcon()
{
    QIcon Icon = IconFile(QStringLiteral("app"));
    Icon.addPixmap(IconFile(QStringLiteral("app-16")).pixmap(16));
    return Icon;
}

QIcon RecentFilesIcon()
{
    return IconFile(QStringLiteral("recent-files"));
}

QIcon RecentPictureIcon()
{
    return IconFile(QStringLiteral("recent-picture"));
}

QIcon RecentHtmlIcon()
{
    return IconFile(QStringLiteral("recent-html"));
}

QIcon DesignTabIcon()
{
    return IconFile(QStringLiteral("design"));
}

QIcon PreviewTabIcon()
{
    return IconFile(QStringLiteral("preview"));
}
