#pragma once

#include "document/TMapDocument.h"

#include <QByteArray>
#include <QCoreApplication>
#include <QDateTime>
#include <QString>

#include <functional>
#include <optional>

// Everything needed to bring back a map that was never saved: the picture it is drawn
// on, the page it was last saved to (if any), the zoom it was shown at, when it was
// last changed, and the map itself with every area in order.
struct TRecoveredMap
{
    QString PictureFile;
    QString PageFile;
    double Zoom = 1.0;
    QDateTime Changed;
    // Read back, it names PictureFile as its picture.
    TMapDocument Map;
};

// The recovery file: a small versioned binary format, written all at once and read
// without trusting a byte of it. Every count and size is checked against what the
// bytes can hold before anything is allocated; a damaged file gives a message that
// says what is wrong, never a crash.
class TRecoveryFile
{
    Q_DECLARE_TR_FUNCTIONS(TRecoveryFile)

public:
    // The format Encode writes; Decode also reads the ones before it.
    static constexpr quint16 FormatVersion = 2;
    // A file larger than this is not a recovery file of ours.
    static constexpr qint64 MaxFileSize = qint64(256) * 1024 * 1024;
    // Paths and map properties longer than this many bytes are damage.
    static constexpr int MaxTextBytes = 64 * 1024;

    static QByteArray Encode(const TRecoveredMap& Content);
    // The content, or empty with Error saying what is wrong.
    static std::optional<TRecoveredMap> Decode(QByteArrayView Bytes, QString& Error);

    // Replaces FileName by the encoded content all at once: the previous copy stays
    // whole until the new one is complete. False, with Error, when it could not.
    // BeforeCommit, when given, runs after the new copy is written and before it
    // replaces the old one.
    static bool Write(const QString& FileName, const QByteArray& Encoded, QString& Error,
                      const std::function<void()>& BeforeCommit = {});
    static std::optional<TRecoveredMap> Read(const QString& FileName, QString& Error);
};
