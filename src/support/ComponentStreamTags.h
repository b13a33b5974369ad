#pragma once

#include <QtGlobal>

// The value tags of the binary component stream, shared by its reader and writer.
namespace ComponentStreamTags {

inline constexpr char Signature[] = "TPF0";
inline constexpr quint8 EndOfList = 0;
inline constexpr quint8 Int8 = 2;
inline constexpr quint8 Int16 = 3;
inline constexpr quint8 Int32 = 4;
inline constexpr quint8 ShortString = 6; // length byte, 7-bit characters
inline constexpr quint8 Ident = 7;
inline constexpr quint8 False = 8;
inline constexpr quint8 True = 9;
inline constexpr quint8 LongString = 12; // 32-bit length, 7-bit characters
inline constexpr quint8 WideString = 18; // 32-bit count of UTF-16 units
inline constexpr quint8 Utf8String = 20; // 32-bit length of UTF-8 bytes
// A byte 0xF0 | flags may precede the class name; flag ChildPos is followed by an
// integer value.
inline constexpr quint8 FlagPrefixMask = 0xF0;
inline constexpr quint8 FlagChildPos = 0x02;

} // namespace ComponentStreamTags
