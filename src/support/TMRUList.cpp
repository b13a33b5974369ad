#include "support/TMRUList.h"
#include "support/FileHelpers.h"
#include "support/StringHelpers.h"

#include <QFile>
#include <QFileInfo>
#include <QRegularExpression>

#include <filesystem>

namespace {

// Two names that differ only in letter case name one file on a case-insensitive file
// system but two files on most Linux ones; only the file system can tell. When
// exactly one of them exists, or both exist as different files, they are different.
bool NameSameFile(const QString& Entry, const QString& Name)
{
    if (Entry == Name)
        return true;
    if (!SameTextAscii(Entry, Name))
        return false;
    const std::filesystem::path EntryPath(QFile::encodeName(Entry).toStdString());
    const std::filesystem::path NamePath(QFile::encodeName(Name).toStdString());
    std::error_code Error;
    const bool EntryExists = std::filesystem::exists(EntryPath, Error);
    const bool NameExists = std::filesystem::exists(NamePath, Error);
    if (EntryExists != NameExists)
        return false;
    return !EntryExists || std::filesystem::equivalent(EntryPath, NamePath, Error);
}

} // namespace

TMRUList::~TMRUList()
{
    if (!FFileName.isEmpty())
        SaveToFile(FFileName);
}

QString TMRUList::DefaultFileName()
{
    return ConfigFolder() + QStringLiteral("mapper.mru");
}

void TMRUList::SetFileName(const QString& Name)
{
    FFileName = Name;
    if (QFileInfo::exists(Name))
        LoadFromFile(Name);
}

bool TMRUList::LoadFromFile(const QString& FileName)
{
    FFileName = FileName;
    QFile File(FileName);
    if (!File.open(QIODevice::ReadOnly))
        return false;
    static const QRegularExpression LineEnd(QStringLiteral("\r\n|\r|\n"));
    QStringList Lines = QString::fromUtf8(File.readAll()).split(LineEnd);
    if (!Lines.isEmpty() && Lines.last().isEmpty())
        Lines.removeLast(); // the line end of the last line starts no new entry
    FItems = Lines;
    if (FRemoveMissingFiles)
        RemoveMissing();
    return true;
}

bool TMRUList::SaveToFile(const QString& FileName)
{
    if (FRemoveMissingFiles)
        RemoveMissing();
    QString Text;
    for (const QString& Item : std::as_const(FItems))
        Text += Item + QStringLiteral("\r\n");
    return WriteTextFile(Text, FileName);
}

void TMRUList::AddFile(const QString& Given)
{
    const QString Name = FullFileName(Given);
    const auto Found = std::find_if(FItems.begin(), FItems.end(), [&Name](const QString& Entry) {
        return NameSameFile(Entry, Name);
    });
    if (Found == FItems.end())
        FItems.prepend(Name);
    else
        FItems.move(Found - FItems.begin(), 0);
    while (FItems.size() > MaxItems)
        FItems.removeLast();
}

void TMRUList::RemoveMissing()
{
    for (qsizetype Index = FItems.size() - 1; Index >= 0; --Index) {
        const QString& Entry = FItems.at(Index);
        const QFileInfo Info(Entry);
        const bool Exists = Entry.endsWith(u'/') ? Info.isDir() : Info.isFile();
        if (Entry.isEmpty() || !Exists)
            FItems.removeAt(Index);
    }
}
