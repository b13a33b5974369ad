#include "app/TCommandIcons.h"

#include "app/THotzoniaCommands.h"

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
    const TCommandSpec* Spec = FindCommand(Tag);
    return Spec && !Spec->Icon.isEmpty() ? IconFile(Spec->Icon) : QIcon();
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
