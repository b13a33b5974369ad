/*
 * Checks that THotzoniaSettings writes its options as a tagged binary stream and reads such
 * streams back. The helpers in the anonymous namespace build streams by hand. Each stream is a
 * "TPF0" header, then each property as a length-prefixed name followed by a tag byte and its
 * value, closed by two zero bytes. Data-driven slots pair a settings object with the tag it must
 * produce, or a hand-made stream with the settings it must yield. Every written stream is also
 * read back and compared. The file slots go through LoadFromFile and SaveToFile in temporary
 * folders, including paths where opening or creating the file fails.
 */
#include "support/THotzoniaSettings.h"

#include <QtTest>

// Registers the type with the meta-type system so QTest::addColumn and QFETCH can carry settings
// objects in data rows.
Q_DECLARE_METATYPE(THotzoniaSettings)

char* toString(const THotzoniaSettings& S)
{
    // QTest calls this toString overload to print both sides when a QCOMPARE of two settings
    // fails; the three colours are shown in hexadecimal so values such as 0xA0A0A0 stay readable.
    return QTest::toString(QStringLiteral("{browser \"%1\", over %2, regular %3, selected %4, "
                                          "warning %5, wizard %6, html %7, prop %8, tolerance %9, "
                                          "style %10}")
                               .arg(S.FavoriteBrowser())
                               .arg(S.ColorMouseOver(), 0, 16)
                               .arg(S.ColorRegular(), 0, 16)
                               .arg(S.ColorSelected(), 0, 16)
                               .arg(S.ShowWarningAboutSave())
                               .arg(S.ShowWizardOnStart())
                               .arg(S.HTMLViewSize())
                               .arg(S.PropViewSize())
                               .arg(S.TraceTolerance())
                               .arg(MapCodeStyleKey(S.MapCodeStyle())));
}

namespace {

// A length byte and the characters.
QByteArray Short(QByteArrayView Text)
{
    // The length goes into a single char, so only texts under 256 bytes get a correct prefix;
    // every call here passes short names or values.
    return char(Text.size()) + Text.toByteArray();
}

// Turns each int into one byte, keeping only its low eight bits, so tags and value bytes can be
// written as a plain list.
QByteArray Bytes(std::initializer_list<int> Values)
{
    QByteArray Result;
    for (const int Value : Values)
        Result.append(char(Value));
    return Result;
}

QByteArray Header()
{
    // After the four-byte signature come the class name as a short string and then an empty short
    // string; several reading rows vary exactly these parts.
    return "TPF0" + Short("THotzoniaSettings") + Short("");
}

QByteArray Property(QByteArrayView Name, const QByteArray& Value)
{
    // Value must already begin with its tag byte; the name carries no tag of its own.
    return Short(Name) + Value;
}

// Two zero bytes close the property list; several reading rows leave them off to model streams
// that simply stop.
const QByteArray End = Bytes({0, 0});

// The options file after a close with a 200-pixel HTML pane and a 225-pixel
// property panel, all else default: what a run with the defaults leaves behind.
QByteArray ExampleFile()
{
    // Integers are stored low byte first after their tag, so {3, 0xC8, 0x00} is 200 and {3, 0xE1,
    // 0x00} is 225, and the default ColorMouseOver of 236 is 0xEC. The properties appear in the
    // order ToStream writes them, which it must match byte for byte.
    return Header() + Property("ColorMouseOver", Bytes({3, 0xEC, 0x00})) +
           Property("ColorRegular", Bytes({4, 0xA0, 0xA0, 0xA0, 0x00})) +
           Property("ColorSelected", Bytes({4, 0x00, 0x80, 0xFF, 0x00})) +
           Property("ShowWarningAboutSave", Bytes({9})) +
           Property("ShowWizardOnStart", Bytes({9})) +
           Property("HTMLViewSize", Bytes({3, 0xC8, 0x00})) +
           Property("PropViewSize", Bytes({3, 0xE1, 0x00})) +
           Property("TraceTolerance", Bytes({2, 0x20})) +
           Property("MapCodeStyle", Bytes({7}) + Short("classic")) + End;
}

THotzoniaSettings ExampleSettings()
{
    // Only the two pane sizes differ from a default-constructed object, matching ExampleFile.
    THotzoniaSettings Settings;
    Settings.SetHTMLViewSize(200);
    Settings.SetPropViewSize(225);
    return Settings;
}

// A settings object changed by Change.
template <typename F> THotzoniaSettings With(F Change)
{
    THotzoniaSettings Settings;
    Change(Settings);
    return Settings;
}

THotzoniaSettings Read(const QByteArray& Stream)
{
    // Reads into a default-constructed object, so anything the stream does not set keeps its
    // default, and rows can compare the result against objects built with With.
    THotzoniaSettings Settings;
    Settings.ReadStream(Stream);
    return Settings;
}

// The value tag written after the property's name.
int TagOf(const QByteArray& Stream, QByteArrayView Name)
{
    // Searches for the length byte plus the name; the tag sits right after those Name.size() + 1
    // bytes, so for "TraceTolerance" (14 letters) found at At the tag is read at At + 15. The
    // result is -1 when the property was never written.
    const qsizetype At = Stream.indexOf(Short(Name));
    return At < 0 ? -1 : quint8(Stream.at(At + Name.size() + 1));
}

QByteArray Le32(qint32 Value)
{
    // Low byte first; a negative value gives its two's-complement bytes, so Le32(-2) is FE FF FF
    // FF.
    return Bytes({Value & 0xFF, (Value >> 8) & 0xFF, (Value >> 16) & 0xFF, (Value >> 24) & 0xFF});
}

} // namespace

// QtTest runs each private slot as a test function, and the rows from each _data slot feed the
// slot of the same name.
class tst_THotzoniaSettings : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void defaults();
    void writesTheExampleFileByteForByte();
    void writtenValues_data();
    void writtenValues();
    void reading_data();
    void reading();
    void everyTruncationKeepsWhatWasRead();
    void missingFileKeepsTheOptions();
    void unopenableFileIsReported();
    void savesAndLoadsThroughTheFile();
    void unwritableFileIsReported();
};

void tst_THotzoniaSettings::defaults()
{
    // Pins the defaults that the other tests build on: With, Read and the rows that "keep" a value
    // all start from these, and both pane sizes stay -1 until set.
    const THotzoniaSettings Settings;
    QCOMPARE(Settings.FavoriteBrowser(), QString());
    QCOMPARE(Settings.ColorMouseOver(), 236u);
    QCOMPARE(Settings.ColorRegular(), 10526880u);
    QCOMPARE(Settings.ColorSelected(), 16744448u);
    QVERIFY(Settings.ShowWarningAboutSave());
    QVERIFY(Settings.ShowWizardOnStart());
    QCOMPARE(Settings.HTMLViewSize(), -1);
    QCOMPARE(Settings.PropViewSize(), -1);
    QCOMPARE(Settings.TraceTolerance(), 32);
    QCOMPARE(Settings.MapCodeStyle(), TMapCodeStyle::Classic);
}

void tst_THotzoniaSettings::writesTheExampleFileByteForByte()
{
    // Checks the writer against the hand-built bytes and then the reader against the same bytes,
    // so both directions agree on one fixed layout.
    QCOMPARE(ExampleSettings().ToStream(), ExampleFile());
    QCOMPARE(Read(ExampleFile()), ExampleSettings());
    // The same bytes as a file, which the window test compares a closed run's file with.
    QFile Fixture(QStringLiteral(HOTZONIA_FIXTURE_DIR "/hotzonia.dat"));
    QVERIFY(Fixture.open(QIODevice::ReadOnly));
    // The fixture on disk must equal ExampleFile, so a change to the example layout needs the
    // fixture file changed with it.
    QCOMPARE(Fixture.readAll(), ExampleFile());
}

void tst_THotzoniaSettings::writtenValues_data()
{
    QTest::addColumn<THotzoniaSettings>("settings");
    QTest::addColumn<QByteArray>("property");
    QTest::addColumn<int>("tag"); // -1: not written

    // Each lambda builds a default object with one setter applied, so only the property under test
    // differs from the defaults.
    const auto Browser = [](const QString& Path) {
        return With([Path](THotzoniaSettings& S) { S.SetFavoriteBrowser(Path); });
    };
    const auto Html = [](qint32 Size) {
        return With([Size](THotzoniaSettings& S) { S.SetHTMLViewSize(Size); });
    };
    const auto MouseOver = [](TColor Color) {
        return With([Color](THotzoniaSettings& S) { S.SetColorMouseOver(Color); });
    };
    // Tag 7 marks a value written as an identifier: colours that have a name go out by name, while
    // 0x123456 has none and is written as a plain integer with tag 4.
    QTest::newRow("pure red is written as clRed")
        << MouseOver(0x0000FF) << QByteArray("ColorMouseOver") << 7;
    QTest::newRow("clMedGray by name") << MouseOver(0xA4A0A0) << QByteArray("ColorMouseOver") << 7;
    QTest::newRow("unnamed colour as integer")
        << MouseOver(0x123456) << QByteArray("ColorMouseOver") << 4;
    // Integers take the smallest signed form that holds them: -128 to 127 as tag 2, the 16-bit
    // range as tag 3, all else as tag 4; the rows sit on each boundary, 127 and -128 against 128
    // and -129.
    QTest::newRow("127 in 8 bits") << Html(127) << QByteArray("HTMLViewSize") << 2;
    QTest::newRow("-128 in 8 bits") << Html(-128) << QByteArray("HTMLViewSize") << 2;
    QTest::newRow("128 in 16 bits") << Html(128) << QByteArray("HTMLViewSize") << 3;
    QTest::newRow("-129 in 16 bits") << Html(-129) << QByteArray("HTMLViewSize") << 3;
    QTest::newRow("32768 in 32 bits") << Html(32768) << QByteArray("HTMLViewSize") << 4;
    QTest::newRow("lowest integer in 32 bits")
        << Html(INT32_MIN) << QByteArray("HTMLViewSize") << 4;
    // An empty browser is left out of the stream entirely, so TagOf finds no name and gives -1.
    QTest::newRow("empty browser is not written")
        << Browser({}) << QByteArray("FavoriteBrowser") << -1;
    // ASCII strings of up to 255 characters use tag 6 and longer ones tag 12; other text goes
    // either as UTF-8 (tag 20) or as two-byte wide text (tag 18).
    QTest::newRow("ASCII path as short string")
        << Browser(QStringLiteral("/usr/bin/firefox")) << QByteArray("FavoriteBrowser") << 6;
    QTest::newRow("255 ASCII characters as short string")
        << Browser(QString(255, u'a')) << QByteArray("FavoriteBrowser") << 6;
    QTest::newRow("256 ASCII characters as long string")
        << Browser(QString(256, u'a')) << QByteArray("FavoriteBrowser") << 12;
    // "/opt/Brö/browser" takes 17 bytes in UTF-8 but 32 as two-byte units, so UTF-8 is expected.
    QTest::newRow("path with an umlaut as UTF-8")
        << Browser(QStringLiteral("/opt/Brö/browser")) << QByteArray("FavoriteBrowser") << 20;
    // "äöü" is six bytes in either encoding and the tie goes to wide text; "/ブラウザ" is 13 UTF-8
    // bytes against 10 wide ones; a lone surrogate has no UTF-8 form, so only wide text keeps it.
    QTest::newRow("two-byte letters only as wide string (tie)")
        << Browser(QStringLiteral("äöü")) << QByteArray("FavoriteBrowser") << 18;
    QTest::newRow("Japanese path as wide string")
        << Browser(QStringLiteral("/ブラウザ")) << QByteArray("FavoriteBrowser") << 18;
    QTest::newRow("lone surrogate survives as wide string")
        << Browser(QStringLiteral("/opt/x") + QChar(0xD800)) << QByteArray("FavoriteBrowser") << 18;
    // Booleans have no value bytes: the tag alone means false (8) or true (9), as the {9} entries
    // in ExampleFile show.
    QTest::newRow("false") << With([](THotzoniaSettings& S) { S.SetShowWizardOnStart(false); })
                           << QByteArray("ShowWizardOnStart") << 8;
    // 255 needs tag 3 because the one-byte form is signed and ends at 127.
    QTest::newRow("tolerance 255 in 16 bits")
        << With([](THotzoniaSettings& S) { S.SetTraceTolerance(255); })
        << QByteArray("TraceTolerance") << 3;
    QTest::newRow("code style by name")
        << With([](THotzoniaSettings& S) { S.SetMapCodeStyle(TMapCodeStyle::Responsive); })
        << QByteArray("MapCodeStyle") << 7;
}

void tst_THotzoniaSettings::writtenValues()
{
    QFETCH(THotzoniaSettings, settings);
    QFETCH(QByteArray, property);
    QFETCH(int, tag);
    const QByteArray Stream = settings.ToStream();
    QCOMPARE(TagOf(Stream, property), tag);
    // Reading the stream back must reproduce the object exactly, so every form the writer picks
    // also has to be readable.
    QCOMPARE(Read(Stream), settings);
}

void tst_THotzoniaSettings::reading_data()
{
    QTest::addColumn<QByteArray>("stream");
    QTest::addColumn<THotzoniaSettings>("expected");

    const auto Browser = [](const QString& Path) {
        return With([Path](THotzoniaSettings& S) { S.SetFavoriteBrowser(Path); });
    };
    // Written in the opposite order to ToStream, PropViewSize first; 0x10 0x27 read low byte first
    // is 10000.
    const QByteArray Sizes =
        Property("PropViewSize", Bytes({2, 7})) + Property("HTMLViewSize", Bytes({3, 0x10, 0x27}));
    const THotzoniaSettings SizesRead = With([](THotzoniaSettings& S) {
        S.SetPropViewSize(7);
        S.SetHTMLViewSize(10000);
    });

    QTest::newRow("properties in any order, the rest keep their values")
        << Header() + Sizes + End << SizesRead;
    // The reader must skip a flag byte before the class name; with 0xF2 two more bytes follow
    // before the names, and the class and instance names need not match for the properties to be
    // read.
    QTest::newRow("flag byte before the class name")
        << "TPF0" + Bytes({0xF0}) + Short("THotzoniaSettings") + Short("") + Sizes + End
        << SizesRead;
    QTest::newRow("flag byte with a child position")
        << "TPF0" + Bytes({0xF2, 2, 3}) + Short("X") + Short("Name") + Sizes + End << SizesRead;
    // 0xFB as a signed byte is -5, 40 42 0F 00 is 0x000F4240 or 1000000, and FF 7F is 0x7FFF.
    QTest::newRow("integers in all three forms")
        << Header() + Property("HTMLViewSize", Bytes({2, 0xFB})) +
               Property("PropViewSize", Bytes({4, 0x40, 0x42, 0x0F, 0x00})) +
               Property("ColorRegular", Bytes({3, 0xFF, 0x7F})) + End
        << With([](THotzoniaSettings& S) {
               S.SetHTMLViewSize(-5);
               S.SetPropViewSize(1000000);
               S.SetColorRegular(0x7FFF);
           });
    // Colour identifiers match whatever their letter case, so "CLSKYBLUE" is accepted.
    QTest::newRow("colours by name, in any letter case, clNone too")
        << Header() + Property("ColorMouseOver", Bytes({7}) + Short("clRed")) +
               Property("ColorRegular", Bytes({7}) + Short("CLSKYBLUE")) +
               Property("ColorSelected", Bytes({7}) + Short("clNone")) + End
        << With([](THotzoniaSettings& S) {
               S.SetColorMouseOver(0x0000FF);
               S.SetColorRegular(0xF0CAA6);
               S.SetColorSelected(0x1FFFFFFF);
           });
    QTest::newRow("booleans as identifiers")
        << Header() + Property("ShowWarningAboutSave", Bytes({7}) + Short("False")) +
               Property("ShowWizardOnStart", Bytes({8})) + End
        << With([](THotzoniaSettings& S) {
               S.SetShowWarningAboutSave(false);
               S.SetShowWizardOnStart(false);
           });
    QTest::newRow("short string") << Header() +
                                         Property("FavoriteBrowser", Bytes({6}) + Short("/b")) + End
                                  << Browser(QStringLiteral("/b"));
    // For long and UTF-8 strings the 32-bit length counts bytes, 3 for "/bb" and 5 for "/Brö"
    // since ö takes two; for wide strings it counts two-byte units, so Le32(2) is followed by four
    // bytes.
    QTest::newRow("long string") << Header() +
                                        Property("FavoriteBrowser", Bytes({12}) + Le32(3) + "/bb") +
                                        End
                                 << Browser(QStringLiteral("/bb"));
    QTest::newRow("wide string") << Header() +
                                        Property("FavoriteBrowser",
                                                 Bytes({18}) + Le32(2) +
                                                     Bytes({0x2F, 0, 0xAB, 0x30})) +
                                        End
                                 << Browser(QStringLiteral("/カ"));
    QTest::newRow("UTF-8 string")
        << Header() +
               Property("FavoriteBrowser", Bytes({20}) + Le32(5) + QByteArray("/Br\xC3\xB6")) + End
        << Browser(QStringLiteral("/Brö"));
    // Reading stops at the first property it cannot use, yet properties read before it stay set:
    // PropViewSize 7 sticks while the HTMLViewSize after the stop is ignored; a wrong tag or an
    // out-of-range or unknown value stops it the same way.
    QTest::newRow("unknown property ends the reading")
        << Header() + Property("PropViewSize", Bytes({2, 7})) + Property("Toolbar", Bytes({9})) +
               Property("HTMLViewSize", Bytes({2, 8})) + End
        << With([](THotzoniaSettings& S) { S.SetPropViewSize(7); });
    QTest::newRow("value of the wrong kind ends the reading")
        << Header() + Property("PropViewSize", Bytes({2, 7})) +
               Property("ShowWizardOnStart", Bytes({2, 1})) +
               Property("HTMLViewSize", Bytes({2, 8})) + End
        << With([](THotzoniaSettings& S) { S.SetPropViewSize(7); });
    // Cutting the example just before TraceTolerance and closing the list models a file that lacks
    // that property; the default of 32 and the classic style remain.
    QTest::newRow("file written before the trace tolerance keeps its default")
        << ExampleFile().left(ExampleFile().indexOf(Short("TraceTolerance"))) + End
        << ExampleSettings();
    QTest::newRow("trace tolerance read")
        << Header() + Property("TraceTolerance", Bytes({3, 0xC8, 0x00})) + End
        << With([](THotzoniaSettings& S) { S.SetTraceTolerance(200); });
    // Bytes 00 01 make 256, one past the largest tolerance the reader accepts.
    QTest::newRow("trace tolerance beyond 255 ends the reading")
        << Header() + Property("PropViewSize", Bytes({2, 7})) +
               Property("TraceTolerance", Bytes({3, 0x00, 0x01})) +
               Property("HTMLViewSize", Bytes({2, 8})) + End
        << With([](THotzoniaSettings& S) { S.SetPropViewSize(7); });
    QTest::newRow("file written before the code style keeps the classic one")
        << ExampleFile().left(ExampleFile().indexOf(Short("MapCodeStyle"))) + End
        << ExampleSettings();
    QTest::newRow("code style read in any letter case")
        << Header() + Property("MapCodeStyle", Bytes({7}) + Short("SVG")) + End
        << With([](THotzoniaSettings& S) { S.SetMapCodeStyle(TMapCodeStyle::Svg); });
    QTest::newRow("unknown code style ends the reading")
        << Header() + Property("PropViewSize", Bytes({2, 7})) +
               Property("MapCodeStyle", Bytes({7}) + Short("xhtml")) +
               Property("HTMLViewSize", Bytes({2, 8})) + End
        << With([](THotzoniaSettings& S) { S.SetPropViewSize(7); });
    // These rows put the bad property first, so nothing is taken and the result equals a default
    // object.
    QTest::newRow("code style as a number ends the reading")
        << Header() + Property("MapCodeStyle", Bytes({2, 1})) + End << THotzoniaSettings();
    QTest::newRow("negative trace tolerance ends the reading")
        << Header() + Property("TraceTolerance", Bytes({2, 0xFF})) + End << THotzoniaSettings();
    QTest::newRow("unknown colour name ends the reading")
        << Header() + Property("ColorRegular", Bytes({7}) + Short("clPlaid")) +
               Property("HTMLViewSize", Bytes({2, 8})) + End
        << THotzoniaSettings();
    // There is no end marker here: the UTF-8 length claims 0x7FFFFFFF bytes while only two remain,
    // so the string is dropped and only PropViewSize is set.
    QTest::newRow("string length beyond the end is not read")
        << Header() + Property("PropViewSize", Bytes({2, 7})) +
               Property("FavoriteBrowser", Bytes({20}) + Le32(0x7FFFFFFF) + "/b")
        << With([](THotzoniaSettings& S) { S.SetPropViewSize(7); });
    // Le32(-2) gives a length with the top bit set, which the reader must refuse, so the browser
    // stays empty.
    QTest::newRow("negative string length is not read")
        << Header() + Property("FavoriteBrowser", Bytes({18}) + Le32(-2) + "/b") + End
        << THotzoniaSettings();
    // Only the four-byte signature changes, and that alone makes the reader ignore otherwise valid
    // sizes.
    QTest::newRow("foreign signature keeps all defaults")
        << "TPF1" + Header().mid(4) + Sizes + End << THotzoniaSettings();
    QTest::newRow("empty file keeps all defaults") << QByteArray() << THotzoniaSettings();
    // A stream that stops right after a complete property, with no end marker, still applies what
    // was read; read low byte first, A0 A0 A0 00 is 0xA0A0A0 and 00 80 FF 00 is 0xFF8000.
    QTest::newRow("file ending after ColorSelected sets the three colours")
        << ExampleFile().left(ExampleFile().indexOf(Short("ShowWarningAboutSave")))
        << With([](THotzoniaSettings& S) {
               S.SetColorMouseOver(0x0000EC);
               S.SetColorRegular(0xA0A0A0);
               S.SetColorSelected(0xFF8000);
           });
}

void tst_THotzoniaSettings::reading()
{
    QFETCH(QByteArray, stream);
    QFETCH(THotzoniaSettings, expected);
    QCOMPARE(Read(stream), expected);
}

void tst_THotzoniaSettings::everyTruncationKeepsWhatWasRead()
{
    // Every checked field gets a value different from its default, so equality with Full proves
    // that a property was read and not just left alone; MapCodeStyle stays classic and is not in
    // the list.
    THotzoniaSettings Full;
    Full.SetFavoriteBrowser(QStringLiteral("/opt/ブラウザ"));
    Full.SetColorMouseOver(0x0000FF);
    Full.SetColorRegular(0x010203);
    Full.SetColorSelected(0x00FF00);
    Full.SetShowWarningAboutSave(false);
    Full.SetShowWizardOnStart(false);
    Full.SetHTMLViewSize(300);
    Full.SetPropViewSize(70000);
    Full.SetTraceTolerance(7);
    const QByteArray Stream = Full.ToStream();
    const THotzoniaSettings Defaults;

    int PropertiesRead = 0;
    // Length runs over every prefix, from the empty stream to the whole one.
    for (qsizetype Length = 0; Length <= Stream.size(); ++Length) {
        const THotzoniaSettings Cut = Read(Stream.left(Length));
        // Properties are read in order: each is either fully read or still default,
        // and once one is missing all later ones are.
        const QList<bool> Taken{Cut.FavoriteBrowser() == Full.FavoriteBrowser(),
                                Cut.ColorMouseOver() == Full.ColorMouseOver(),
                                Cut.ColorRegular() == Full.ColorRegular(),
                                Cut.ColorSelected() == Full.ColorSelected(),
                                Cut.ShowWarningAboutSave() == Full.ShowWarningAboutSave(),
                                Cut.ShowWizardOnStart() == Full.ShowWizardOnStart(),
                                Cut.HTMLViewSize() == Full.HTMLViewSize(),
                                Cut.PropViewSize() == Full.PropViewSize(),
                                Cut.TraceTolerance() == Full.TraceTolerance()};
        // Count is the number of leading properties taken; indexOf gives -1 when all nine match.
        const int Count = int(Taken.indexOf(false) < 0 ? Taken.size() : Taken.indexOf(false));
        QVERIFY2(!Taken.mid(Count).contains(true), qPrintable(QString::number(Length)));
        // A longer prefix never loses a property, so the count can only grow as Length does.
        QVERIFY(Count >= PropertiesRead);
        PropertiesRead = Count;
        if (Count == 0)
            QCOMPARE(Cut, Defaults);
    }
    // The whole stream must yield all nine properties.
    QCOMPARE(PropertiesRead, 9);
}

void tst_THotzoniaSettings::missingFileKeepsTheOptions()
{
    QTemporaryDir Dir;
    QVERIFY(Dir.isValid());
    THotzoniaSettings Settings = ExampleSettings();
    // A missing file is not an error: LoadFromFile returns true and leaves the options as they
    // were.
    QVERIFY(Settings.LoadFromFile(Dir.filePath(QStringLiteral("hotzonia.dat"))));
    QCOMPARE(Settings, ExampleSettings());
}

void tst_THotzoniaSettings::unopenableFileIsReported()
{
    QTemporaryDir Dir;
    QVERIFY(Dir.isValid());
    const QString Name = Dir.filePath(QStringLiteral("hotzonia.dat"));
    QVERIFY(QDir().mkdir(Name)); // exists, but can never be opened as a file
    THotzoniaSettings Settings;
    QString Error;
    // The load fails, Error names the file, and the settings stay at their defaults.
    QVERIFY(!Settings.LoadFromFile(Name, &Error));
    QVERIFY2(Error.contains(QStringLiteral("hotzonia.dat")), qPrintable(Error));
    QCOMPARE(Settings, THotzoniaSettings());
}

void tst_THotzoniaSettings::savesAndLoadsThroughTheFile()
{
    QTemporaryDir Dir;
    QVERIFY(Dir.isValid());
    const QString Name = Dir.filePath(QStringLiteral("hotzonia.dat"));
    QFile Old(Name);
    QVERIFY(Old.open(QIODevice::WriteOnly));
    Old.write(QByteArray(2000, 'x')); // a longer file is replaced, not overwritten in part
    Old.close();

    const THotzoniaSettings Saved = ExampleSettings();
    QVERIFY(Saved.SaveToFile(Name));
    QFile File(Name);
    QVERIFY(File.open(QIODevice::ReadOnly));
    // An exact match shows that SaveToFile cut the 2000-byte file down instead of writing over its
    // start.
    QCOMPARE(File.readAll(), ExampleFile());
    THotzoniaSettings Loaded;
    QVERIFY(Loaded.LoadFromFile(Name));
    QCOMPARE(Loaded, Saved);
}

void tst_THotzoniaSettings::unwritableFileIsReported()
{
    QTemporaryDir Dir;
    QVERIFY(Dir.isValid());
    QString Error;
    // The folder "gone" is never created, so the file cannot be opened for writing; the call
    // returns false and fills Error.
    QVERIFY(
        !ExampleSettings().SaveToFile(Dir.filePath(QStringLiteral("gone/hotzonia.dat")), &Error));
    QVERIFY(!Error.isEmpty());
}

// Runs the tests with a console application object and no GUI; the moc include builds the
// meta-object code for the Q_OBJECT class declared in this file.
QTEST_GUILESS_MAIN(tst_THotzoniaSettings)
#include "tst_THotzoniaSettings.moc"
