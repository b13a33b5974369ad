#pragma once

#include <QIcon>

// The program's own pictures for its commands, drawn as SVG and built into the program.

// The picture the command table names for the command with this tag, or a null icon for a
// tag without one. The recent-file entries (cmRecentFile) have none of their own: they show
// RecentPictureIcon() or RecentHtmlIcon() by the kind of file.
QIcon CommandIcon(int Tag);

QIcon AppIcon();
QIcon RecentFilesIcon();
QIcon RecentPictureIcon();
QIcon RecentHtmlIcon();
QIcon DesignTabIcon();
QIcon PreviewTabIcon();
