#pragma once

#include <QString>
#include <QStringList>

// The files the user worked with most recently, newest first, for the "Recent Files"
// menu. The list file holds one full name per line; a name ending in '/' names a
// folder. The list saves itself to its file when it is destroyed.
class TMRUList
{
public:
    TMRUList() = default;
    ~TMRUList();
    TMRUList(const TMRUList&) = delete;
    TMRUList& operator=(const TMRUList&) = delete;

    // ConfigFolder() + "mapper.mru".
    static QString DefaultFileName();

    // Remembers Name and loads it when it exists.
    void SetFileName(const QString& Name);
    QString FileName() const { return FFileName; }

    // Remembers FileName; when it exists, replaces the entries by its lines (and drops
    // missing files when RemoveMissingFiles is set) and returns true. False when the
    // file is missing or unreadable; the entries then stay. Loading does not trim.
    bool LoadFromFile(const QString& FileName);
    // Writes all entries (after dropping missing files when RemoveMissingFiles is
    // set), replacing the file all at once; false when that failed.
    bool SaveToFile(const QString& FileName);

    // Puts Name, made absolute (FullFileName), at the top. An entry that names the same file (equal
    // apart from the case of ASCII letters) moves up instead and keeps its spelling; then the list
    // is trimmed to MaxItems. No existence check is made.
    void AddFile(const QString& Name);

    int Count() const { return int(FItems.size()); }
    // Index must be within 0 .. Count() - 1.
    QString Items(int Index) const { return FItems.at(Index); }

    // Drops entries whose folder (for names ending in '/') or file does not exist; an
    // empty entry and a folder where a file was named count as missing.
    void RemoveMissing();

    bool RemoveMissingFiles() const { return FRemoveMissingFiles; }
    void SetRemoveMissingFiles(bool Value) { FRemoveMissingFiles = Value; }

    static constexpr int MaxItems = 20;

private:
    QStringList FItems; // index 0 is the most recent
    QString FFileName;
    bool FRemoveMissingFiles = true;
};
