/*
 * Exercises THtmlTokenizer on byte strings. The rows cover which start and end tags it reports,
 * how it reads attribute values and character references, how it picks the document's encoding and
 * where it places each tag. Each helper builds a tokenizer on the bytes and steps it with
 * NextStartTag or NextTag. The tag's name, attributes and following text are read between steps,
 * so those readers describe only the tag last reported. ElementName maps the current tag onto a
 * fixed set of lower-case names.
 */
#include "import/THtmlTokenizer.h"

#include <QtTest>

namespace {

using namespace Qt::StringLiterals;

// The current tag's element name in lower case, "?" for one the tests do not use.
QString ElementName(const THtmlTokenizer& Tokenizer)
{
    // Tries IsElement with each name in turn and returns the first match. Any element outside this
    // table prints as "?", so an unexpected tag stands out in a comparison.
    const QLatin1StringView Known[] = {"img"_L1,   "map"_L1,    "area"_L1,  "p"_L1,
                                       "b"_L1,     "script"_L1, "style"_L1, "a"_L1,
                                       "title"_L1, "desc"_L1,   "rect"_L1,  "svg"_L1};
    for (QLatin1StringView Name : Known)
        if (Tokenizer.IsElement(Name))
            return Name;
    return u"?"_s;
}

// The element names of every start tag reported.
QStringList StartTags(const QByteArray& Html)
{
    THtmlTokenizer Tokenizer(Html);
    QStringList Names;
    // Loops until NextStartTag returns false, which the rows show happens at the end and at a tag
    // cut off by the end.
    while (Tokenizer.NextStartTag())
        Names << ElementName(Tokenizer);
    return Names;
}

// Every tag NextTag reports, "/name" for an end tag, with the text that follows each
// start tag in brackets when there is any.
QStringList TagsAndText(const QByteArray& Html)
{
    THtmlTokenizer Tokenizer(Html);
    QStringList Items;
    // NextTag also reports end tags, which NextStartTag steps over.
    while (Tokenizer.NextTag()) {
        const QString Found = ElementName(Tokenizer);
        if (Tokenizer.IsEndTag()) {
            // End tags skip FollowingText and are listed with a leading slash.
            Items << u'/' + Found;
            continue;
        }
        // The text is read after the start tag and, per the rows, runs to the next tag with its
        // references replaced. Empty text adds no brackets.
        const QString Text = Tokenizer.FollowingText();
        Items << (Text.isEmpty() ? Found : Found + u'[' + Text + u']');
    }
    return Items;
}

// The attribute of the document's first start tag.
QString FirstTagAttribute(const QByteArray& Html, QLatin1StringView Attribute)
{
    THtmlTokenizer Tokenizer(Html);
    // The marker tells a document with no start tag apart from a missing attribute, which gives an
    // empty string.
    return Tokenizer.NextStartTag() ? Tokenizer.Attribute(Attribute) : u"<no tag>"_s;
}

} // namespace

class tst_THtmlTokenizer : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void reportsOnlyStartTags_data();
    void reportsOnlyStartTags();
    void attributeValues_data();
    void attributeValues();
    void characterReferences_data();
    void characterReferences();
    void decodesTheDocument_data();
    void decodesTheDocument();
    void tagPositions_data();
    void tagPositions();
    void attributeSpelling();
    void endTagsAndTextWhenAsked_data();
    void endTagsAndTextWhenAsked();
};

void tst_THtmlTokenizer::reportsOnlyStartTags_data()
{
    QTest::addColumn<QByteArray>("html");
    QTest::addColumn<QStringList>("tags");

    QTest::newRow("element names in any letter case")
        << "<IMG src=a><Map name=m><aReA shape=rect>"_ba << QStringList{"img", "map", "area"};
    QTest::newRow("end tags and text are not tags")
        << "<p>text</p> more </map></AREA>"_ba << QStringList{"p"};
    // The comment ends at its first -->, so a second <!-- inside it does not nest.
    QTest::newRow("a comment hides markup, even an unclosed-looking one")
        << "<!-- <map name=x> <!-- <area> --><b>"_ba << QStringList{"b"};
    QTest::newRow("conditional comments hide their content")
        << "<!--[if IE]><img usemap=#a><![endif]--><p>"_ba << QStringList{"p"};
    // The > inside the CDATA section does not end it; skipping runs to ]]>.
    QTest::newRow("declarations and CDATA sections")
        << "<!DOCTYPE html><![CDATA[ <map> > ]]><p>"_ba << QStringList{"p"};
    // Both <?...?> and <%...%> blocks are skipped, even with tag-like text in quoted strings
    // inside.
    QTest::newRow("processing instructions and server blocks")
        << "<?php echo '<map>'; ?><% x = \"<area>\" %><p>"_ba << QStringList{"p"};
    // Script content ends only at a complete </script, in any letter case and with white space
    // allowed before >. The split '</scr' + 'ipt>' therefore does not end it.
    QTest::newRow("script content up to its end tag in any case")
        << "<script>document.write('<map name=x></scr' + 'ipt>');</SCRIPT ><b>"_ba
        << QStringList{"script", "b"};
    QTest::newRow("style content up to its end tag")
        << "<style>a::after { content: '<map>' }</style><b>"_ba << QStringList{"style", "b"};
    // Only the element's own end tag closes its raw text; </style> inside a script is content.
    QTest::newRow("end tag of another element inside script is content")
        << "<script>x = '</style><map>'</script><b>"_ba << QStringList{"script", "b"};
    // "<3", "<-" and "<=" are text because a tag needs a letter right after <.
    QTest::newRow("a < not followed by a letter is text")
        << "1 < 2, <3, <- and <= are text<p>"_ba << QStringList{"p"};
    QTest::newRow("a quoted > does not end the tag")
        << "<img alt=\"a > b\" src='>'><p>"_ba << QStringList{"img", "p"};
    QTest::newRow("a tag cut off by the end reports nothing")
        << "<p><img src=a.gif usemap=#m"_ba << QStringList{"p"};
    QTest::newRow("a quote cut off by the end reports nothing")
        << "<p><img alt=\"open>"_ba << QStringList{"p"};
    QTest::newRow("an unclosed comment hides the rest") << "<p><!-- <map>"_ba << QStringList{"p"};
    QTest::newRow("an unclosed script hides the rest")
        << "<script><map></map>"_ba << QStringList{"script"};
    // CR LF inside a tag is plain white space, and both "/>" and a bare "/" before > close a tag.
    QTest::newRow("self-closing tags and multi-line tags")
        << "<img\r\n src=a\r\n usemap=#m /><area/>"_ba << QStringList{"img", "area"};
    QTest::newRow("a lone < at the end") << "<p><"_ba << QStringList{"p"};
}

void tst_THtmlTokenizer::reportsOnlyStartTags()
{
    QFETCH(QByteArray, html);
    QFETCH(QStringList, tags);
    QCOMPARE(StartTags(html), tags);
}

void tst_THtmlTokenizer::attributeValues_data()
{
    QTest::addColumn<QByteArray>("html");
    QTest::addColumn<QString>("attribute");
    QTest::addColumn<QString>("value");

    QTest::newRow("attribute names in any letter case")
        << "<area HREF=\"a.html\">"_ba << u"href"_s << u"a.html"_s;
    // The first value wins even when the repeat is spelled in another letter case.
    QTest::newRow("the first of a repeated attribute wins")
        << "<area alt=first ALT=second>"_ba << u"alt"_s << u"first"_s;
    QTest::newRow("an absent attribute is empty") << "<area href=a>"_ba << u"alt"_s << QString();
    // Attribute returns an empty string both for absent and for value-less attributes;
    // attributeSpelling uses OptionalAttribute to tell them apart.
    QTest::newRow("an attribute without = is empty")
        << "<area nohref alt>"_ba << u"nohref"_s << QString();
    QTest::newRow("double, single and back quotes")
        << "<area a=\"1\" b='2' c=`3`>"_ba << u"c"_s << u"3"_s;
    QTest::newRow("other quotes inside a quoted value stay")
        << "<area alt=\"it's `x`\">"_ba << u"alt"_s << u"it's `x`"_s;
    // Tab, CR and LF count as white space when a quoted value is trimmed.
    QTest::newRow("white space around a quoted value is trimmed")
        << "<area shape=\" \t\r\nrect \n\">"_ba << u"shape"_s << u"rect"_s;
    QTest::newRow("white space around = is allowed")
        << "<area href = \"a.html\" >"_ba << u"href"_s << u"a.html"_s;
    // Inside double quotes, \" yields a plain " and the backslash is dropped, so the value holds
    // alert("hi").
    QTest::newRow("a backslash before the own quote is that quote")
        << "<area onclick=\"alert(\\\"hi\\\")\">"_ba << u"onclick"_s << u"alert(\"hi\")"_s;
    QTest::newRow("a backslash before another character stays")
        << "<img src='pics\\map.gif'>"_ba << u"src"_s << u"pics\\map.gif"_s;
    // Inside single quotes, \" keeps its backslash, because only the enclosing quote is escaped.
    QTest::newRow("a backslash before the other quote stays")
        << "<area alt='\\\"'>"_ba << u"alt"_s << u"\\\""_s;
    QTest::newRow("a quoted value may span lines")
        << "<area coords=\"1,2,\n3,4\">"_ba << u"coords"_s << u"1,2,\n3,4"_s;
    QTest::newRow("an unquoted value ends at white space")
        << "<img usemap=#m src=a.gif>"_ba << u"usemap"_s << u"#m"_s;
    QTest::newRow("an unquoted value ends at >") << "<img usemap=#m>"_ba << u"usemap"_s << u"#m"_s;
    QTest::newRow("an unquoted value keeps a slash")
        << "<area href=a/b/>"_ba << u"href"_s << u"a/b/"_s;
    // References are replaced in unquoted values too, not only in quoted ones.
    QTest::newRow("an unquoted value has its references replaced")
        << "<area href=a?b=1&amp;c=2>"_ba << u"href"_s << u"a?b=1&c=2"_s;
    // A closing quote ends the value, so the next attribute may start without white space.
    QTest::newRow("attributes without white space between them")
        << "<area a=\"1\"b=\"2\">"_ba << u"b"_s << u"2"_s;
    QTest::newRow("= with no value before >") << "<area alt=>"_ba << u"alt"_s << QString();
}

void tst_THtmlTokenizer::attributeValues()
{
    QFETCH(QByteArray, html);
    QFETCH(QString, attribute);
    QFETCH(QString, value);
    // toLatin1 yields a temporary QByteArray that lives until the end of the full expression, long
    // enough for the call that views it.
    QCOMPARE(FirstTagAttribute(html, QLatin1StringView(attribute.toLatin1())), value);
}

void tst_THtmlTokenizer::characterReferences_data()
{
    QTest::addColumn<QByteArray>("written");
    QTest::addColumn<QString>("value");

    QTest::newRow("named, between query parameters") << "a?x=1&amp;y=2"_ba << u"a?x=1&y=2"_s;
    QTest::newRow("apos and the markup characters") << "&apos;&quot;&lt;&gt;"_ba << u"'\"<>"_s;
    // &Yuml; gives U+0178 and &yuml; gives U+00FF, so the names are matched with their case.
    QTest::newRow("Latin-1 names keep their case")
        << "&Eacute;&eacute;&yuml;&Yuml;"_ba << u"\u00C9\u00E9\u00FF\u0178"_s;
    QTest::newRow("symbols and Greek")
        << "&euro;&thetasym;&lang;&hearts;"_ba << u"\u20AC\u03D1\u2329\u2665"_s;
    // &AMP; and &Amp; stay as written, because only the exact lower-case spelling amp is known.
    QTest::newRow("names are case-sensitive") << "&AMP;&Amp;"_ba << u"&AMP;&Amp;"_s;
    QTest::newRow("unknown names stay as written") << "&foo;&nbspx;"_ba << u"&foo;&nbspx;"_s;
    QTest::newRow("HTML5-only names stay as written")
        << "&NewLine;&hellip"_ba << u"&NewLine;&hellip"_s;
    // A reference is replaced only when ; ends it, numeric ones included.
    QTest::newRow("without ; the text stays") << "&amp &#65 &#x41"_ba << u"&amp &#65 &#x41"_s;
    QTest::newRow("decimal and hexadecimal")
        << "&#65;&#x42;&#X43;&#0068;&#x00e9;"_ba << u"ABCD\u00E9"_s;
    // Code points above U+FFFF come out as two UTF-16 units.
    QTest::newRow("outside the BMP becomes a surrogate pair")
        << "&#x1F5FA;&#128512;"_ba << u"\U0001F5FA\U0001F600"_s;
    // Zero, the surrogate range D800..DFFF, values above 10FFFF and a number too long for any
    // integer all give U+FFFD.
    QTest::newRow("zero, surrogates and too large give U+FFFD")
        << "&#0;&#xD800;&#57343;&#x110000;&#99999999999999999999;"_ba
        << u"\uFFFD\uFFFD\uFFFD\uFFFD\uFFFD"_s;
    QTest::newRow("no digits is text") << "&#;&#x;&#xg;"_ba << u"&#;&#x;&#xg;"_s;
    QTest::newRow("an ampersand alone") << "R&D & more&"_ba << u"R&D & more&"_s;
    // A failed reference gives up at the next &, so "&&amp;" keeps one & and decodes the next, and
    // "&#&#65;" ends in A.
    QTest::newRow("a reference does not swallow a following one")
        << "&&amp;&#&#65;"_ba << u"&&&#A"_s;
}

void tst_THtmlTokenizer::characterReferences()
{
    QFETCH(QByteArray, written);
    QFETCH(QString, value);
    // The value is wrapped in a double-quoted alt, so these rows test references in quoted values.
    const QByteArray Html = "<area alt=\"" + written + "\">";
    QCOMPARE(FirstTagAttribute(Html, "alt"_L1), value);
}

void tst_THtmlTokenizer::decodesTheDocument_data()
{
    QTest::addColumn<QByteArray>("html");
    QTest::addColumn<QString>("alt");
    QTest::addColumn<bool>("utf8");

    QTest::newRow("valid UTF-8 is read as UTF-8")
        << "<area alt=\"\xC3\x9C\x62\x65rlingen \xE5\x9C\xB0\xE5\x9B\xB3\">"_ba
        << u"\u00DCberlingen \u5730\u56F3"_s << true;
    QTest::newRow("a UTF-8 byte-order mark is skipped")
        << "\xEF\xBB\xBF<area alt=\"\xC3\xA9\">"_ba << u"\u00E9"_s << true;
    // One invalid byte anywhere, here in the later \xE9t, makes the whole document windows-1252.
    // The earlier valid pair C3 A9 then reads as two characters.
    QTest::newRow("any invalid byte makes the whole file windows-1252")
        << "<area alt=\"\xC3\xA9\"><p alt=\"\xE9t\xE9\">"_ba << u"\u00C3\u00A9"_s << false;
    // A UTF-8 sequence cut off by the end counts as invalid and triggers the same fallback.
    QTest::newRow("a truncated UTF-8 sequence at the end")
        << "<area alt=\"\xC3\xA9\">\xE5\x9C"_ba << u"\u00C3\u00A9"_s << false;
    // Plain ASCII counts as UTF-8.
    QTest::newRow("plain ASCII") << "<area alt=\"x\">"_ba << u"x"_s << true;
    QTest::newRow("windows-1252 0x80 and 0x92 are the euro and a right quote")
        << "<area alt=\"\x80 5 O\x92Neil\">"_ba << u"\u20AC 5 O\u2019Neil"_s << false;
    QTest::newRow("windows-1252 quotes, dashes and the trade mark")
        << "<area alt=\"\x93\x96\x97\x99\x94 \x8A\x9F\">"_ba
        << u"\u201C\u2013\u2014\u2122\u201D \u0160\u0178"_s << false;
    // The five bytes windows-1252 leaves unassigned come out as the C1 control characters of the
    // same value.
    QTest::newRow("the five unassigned bytes stand for their control characters")
        << "<area alt=\"\x81\x8D\x8F\x90\x9D\">"_ba << u"\u0081\u008D\u008F\u0090\u009D"_s << false;
    QTest::newRow("windows-1252 with a reference in the value")
        << "<area alt=\"\x80&amp;\xE9\">"_ba << u"\u20AC&\u00E9"_s << false;
    // The length 32 is given because the data holds NUL bytes, at which the char-pointer
    // constructor would otherwise stop. IsUtf8 is expected true here as well, so in these rows it
    // is false only for the windows-1252 fallback.
    QTest::newRow("UTF-16 little-endian after its byte-order mark")
        << QByteArray("\xFF\xFE<\0a\0r\0e\0a\0 \0a\0l\0t\0=\0\"\0\xAC\x20\x19\x20\"\0>\0", 32)
        << u"\u20AC\u2019"_s << true;
    // The value holds the surrogate pair D83D DDFA, which decodes to the single character U+1F5FA.
    QTest::newRow("UTF-16 big-endian after its byte-order mark")
        << QByteArray("\xFE\xFF\0<\0a\0r\0e\0a\0 \0a\0l\0t\0=\0\"\xD8\x3D\xDD\xFA\0\"\0>", 32)
        << u"\U0001F5FA"_s << true;
}

void tst_THtmlTokenizer::decodesTheDocument()
{
    QFETCH(QByteArray, html);
    QFETCH(QString, alt);
    QFETCH(bool, utf8);
    THtmlTokenizer Tokenizer(html);
    QVERIFY(Tokenizer.NextStartTag());
    QCOMPARE(Tokenizer.Attribute("alt"_L1), alt);
    QCOMPARE(Tokenizer.IsUtf8(), utf8);
}

void tst_THtmlTokenizer::tagPositions_data()
{
    QTest::addColumn<QByteArray>("html");
    QTest::addColumn<QStringList>("positions"); // line:column of each start tag

    // Lines and columns start at 1, and CR LF counts as one break. In the third line two spaces
    // put <i> at column 3.
    QTest::newRow("LF, CR LF and a lone CR each end a line")
        << "<p>\n<b>\r\n  <i>\r<a>"_ba << QStringList{"1:1", "2:1", "3:3", "4:1"};
    // The byte-order mark takes no column, and é and € take one each, so <p> starts at column 3.
    QTest::newRow("a UTF-8 character is one column, a byte-order mark none")
        << "\xEF\xBB\xBF\xC3\xA9\xE2\x82\xAC<p>"_ba << QStringList{"1:3"};
    QTest::newRow("a windows-1252 byte is one column") << "\xE9\xE9 <p>"_ba << QStringList{"1:4"};
    QTest::newRow("UTF-16 is counted in characters")
        << QByteArray("\xFF\xFE" + QByteArray::fromRawData(
                                       reinterpret_cast<const char*>(u"\u00E9\n \u20AC<p>"), 14))
        << QStringList{"2:3"};
    // The break inside the comment and the one after it put <script> at 3:1. </script> is nine
    // characters, so <map starts at 4:10. "name=x>" is seven, so <area> starts at 5:8.
    QTest::newRow("line breaks inside comments, scripts and tags count")
        << "<!-- a\nb -->\n<script>\n</script><map\nname=x><area>"_ba
        << QStringList{"3:1", "4:10", "5:8"};
}

void tst_THtmlTokenizer::tagPositions()
{
    QFETCH(QByteArray, html);
    THtmlTokenizer Tokenizer(html);
    QStringList Positions;
    while (Tokenizer.NextStartTag()) {
        // TagPosition gives the line and column of the current tag's < in decoded characters.
        const THtmlTokenizer::TPosition At = Tokenizer.TagPosition();
        Positions << u"%1:%2"_s.arg(At.Line).arg(At.Column);
    }
    QTEST(Positions, "positions");
}

void tst_THtmlTokenizer::attributeSpelling()
{
    // The element mixes spellings on purpose: USEMAP in capitals, Border mixed, a value-less shape
    // and a lower-case src.
    THtmlTokenizer Tokenizer("<img USEMAP=#a shape src=x Border=1>"_ba);
    QVERIFY(Tokenizer.NextStartTag());
    // IsAttributeUpperCase is true for USEMAP, false for Border in mixed case, and false for alt,
    // which is absent.
    QVERIFY(Tokenizer.IsAttributeUpperCase("usemap"_L1));
    QVERIFY(!Tokenizer.IsAttributeUpperCase("border"_L1));
    QVERIFY(!Tokenizer.IsAttributeUpperCase("alt"_L1));
    // OptionalAttribute gives an empty string for an attribute present without a value and nullopt
    // for an absent one.
    QCOMPARE(Tokenizer.OptionalAttribute("shape"_L1), std::optional(QString()));
    QCOMPARE(Tokenizer.OptionalAttribute("src"_L1), std::optional(u"x"_s));
    QCOMPARE(Tokenizer.OptionalAttribute("alt"_L1), std::nullopt);
}

void tst_THtmlTokenizer::endTagsAndTextWhenAsked_data()
{
    QTest::addColumn<QByteArray>("html");
    QTest::addColumn<QStringList>("items");

    // Text is reported after start tags only, with references replaced. The self-closing rect
    // comes out as a start tag alone.
    QTest::newRow("an SVG link with its title")
        << QByteArray("<svg><a href=x><title>Tom &amp; &lt;Jerry&gt;</title><rect/></a></svg>")
        << QStringList{"svg", "a", "title[Tom & <Jerry>]", "/title", "rect", "/a", "/svg"};
    QTest::newRow("white space, line breaks and backslashes are kept")
        << QByteArray("<desc> two\nlines \\ </desc>")
        << QStringList{"desc[ two\nlines \\ ]", "/desc"};
    QTest::newRow("text running to the end of the document")
        << QByteArray("<p>last words") << QStringList{"p[last words]"};
    // The script's text stops before </b, yet no tag is reported there; the script runs on to its
    // own end tag.
    QTest::newRow("a script's content is still no tag")
        << QByteArray("<script>if (a</b) x();</script><p>")
        << QStringList{"script[if (a]", "/script", "p"};
    // An end tag cut off by the end of the document is not reported, just like a cut-off start
    // tag.
    QTest::newRow("an end tag cut off by the end is not reported")
        << QByteArray("<a></a") << QStringList{"a"};
    // The </p> inside the comment is hidden, so only the real end tag after the comment is
    // reported.
    QTest::newRow("comments are no tags")
        << QByteArray("<p><!-- </p> --></p>") << QStringList{"p", "/p"};
}

void tst_THtmlTokenizer::endTagsAndTextWhenAsked()
{
    QFETCH(QByteArray, html);
    QTEST(TagsAndText(html), "items");
}

QTEST_APPLESS_MAIN(tst_THtmlTokenizer)
#include "tst_THtmlTokenizer.moc"
