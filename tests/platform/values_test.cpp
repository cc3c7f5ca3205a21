/*
 * Checks the value types that the rest of the program rests on: exact amounts of four decimals,
 * shown quantities, rounding, rows looked up by column name, and the settings file. The first
 * tests are pure calls with literal tables. The settings tests share a fixture that writes each
 * text to a new file in a temporary folder and loads it from there. A bad company heading is
 * expected to give a warning and a default, whereas other bad values must throw a Failure that
 * names their group and key.
 */
#include "platform/settings/settings.h"
#include "support/database.h"

#include <QFile>

namespace qorb::test {
namespace {

// Refused text has no value to give, so a mistyped literal in a test stops at value() and is not
// compared as some other number.
Amount amount(const QString& text) {
    return Amount::parse(text).value();
}

TEST(Amount, IsExactToFourDecimals) {
    // In binary doubles this sum leaves about 5.6e-17, so a result of exactly 0 shows that no
    // double is used on the way. The ".2" also shows that a leading zero may be left out.
    EXPECT_EQ(amount("0.1") + amount(".2") - amount("0.3"), 0);
    // The first text has fifteen significant digits, as many as a double is sure to carry there
    // and back.
    for (const char* text : {"99999999999.9999", "-0.0001", "123456789.1", "0"})
        EXPECT_EQ(Amount::fromDouble(amount(text).toDouble()).toString(), text);
    // Grouping pads to two decimals, so .5 becomes .50, but a third decimal is kept and not
    // rounded away, as the next line shows.
    EXPECT_EQ(amount("-1234567.5").toGroupedString(), "-1,234,567.50");
    EXPECT_EQ(amount("-123.125").toGroupedString(), "-123.125");
}

TEST(Amount, ASumGivenBackAsADoubleHasNoNoiseInItsDecimals) {
    // A view sums whole ten-thousandths exactly and gives the sum back divided, as a double.
    const auto unitsOf = [](QString text) {
        // "123456789012.123" has its point at 12 and a size of 16, so 3 decimals. One zero is
        // added and the units are 1234567890121230. A text without a point gets four zeros. The
        // text is taken by value because remove() changes it.
        const qsizetype point = text.indexOf('.');
        const auto decimals = point < 0 ? 0 : text.size() - point - 1;
        return text.remove('.').append(QString(4 - decimals, '0')).toLongLong();
    };
    // Near ten trillion, doubles lie about 0.002 apart, so the third and fourth decimals of the
    // first quotient are noise. fromDouble has to give back .99 there and still keep all four
    // decimals of 99999999999.9999.
    for (const char* text : {"-9999999999999.99", "5555555555555.55", "1300099999986.37", "123456789012.123",
                             "99999999999.9999", "-0.0001"})
        EXPECT_EQ(Amount::fromDouble(static_cast<double>(unitsOf(text)) / 10000.0).toString(), text);
}

TEST(Amount, RefusesWhatItCannotHold) {
    // Exponents, a fifth decimal and thousands separators are refused, not rounded or skipped, so
    // the output of toGroupedString cannot be parsed again once it holds a comma.
    for (const char* text :
         {"", ".", "-", "1.2.3", "1e3", "0.00001", "1,000", "1234567890123456789012345678901234567890"})
        EXPECT_FALSE(Amount::parse(text)) << text;
    EXPECT_THROW(Amount::fromDouble(1e15), Failure);
    // Counted in ten-thousandths, each operand is 9.0e18, which a signed 64-bit integer still
    // holds, while the sum of 1.8e19 does not. The addition must throw and not wrap round.
    EXPECT_THROW(Amount::fromWhole(900'000'000'000'000) + Amount::fromWhole(900'000'000'000'000), Failure);
}

TEST(Quantity, ShowsTheNumberTypedWithoutTheNoiseOfBinaryFractions) {
    // Negative zero loses its sign, 0.1 + 0.2 (0.30000000000000004) shows as 0.3, and the double
    // just below 3 shows as 3. 1e15 must appear in full, not with an exponent.
    const struct {
        double value;
        const char* shown;
    } cases[] = {{1250, "1,250"},
                 {-1250, "-1,250"},
                 {-0.0, "0"},
                 {12.5, "12.5"},
                 {0.1 + 0.2, "0.3"},
                 {2.9999999999999996, "3"},
                 {999'999'999'999'999, "999,999,999,999,999"},
                 {1e15, "1,000,000,000,000,000"},
                 {123456789.125, "123,456,789.125"}};
    for (const auto& each : cases)
        EXPECT_EQ(formatted(each.value, Format::Quantity), each.shown) << each.value;
}

TEST(Row, FindsAColumnWithoutRegardToCaseInEveryKindOfText) {
    const Rows rows = makeRows({"PartyDR", "partycr", "Qté"}, {{1, 2, 3}});
    const Row& row = rows.front();
    EXPECT_EQ(row["PartyDR"].whole(), 1);
    EXPECT_EQ(row["partydr"].whole(), 1);
    EXPECT_EQ(row[u"PARTYCR"].whole(), 2);
    EXPECT_EQ(row[QLatin1StringView("PartyCr")].whole(), 2);
    EXPECT_EQ(row[QString("QTÉ")].whole(), 3);
    // In Latin-1 the é is the single byte e9, while the column was named with the two bytes of
    // UTF-8. Both must be compared as characters, not as bytes.
    EXPECT_EQ(row[QLatin1StringView("qt\xe9")].whole(), 3);
    // A prefix, a longer name, a name of equal length with another last letter, and another
    // accent. Each must throw, so a misspelt column cannot be read as an empty value.
    for (const char* missing : {"PartyD", "PartyDRX", "PartyDQ", "Qt\u00e8"})
        EXPECT_THROW(row[missing], Failure) << missing;
}

TEST(Rounding, TiesGoToTheEvenNeighbour) {
    // 1.015 * 100 is really 101.49999999999999, yet 102 is expected: the noise is dropped first,
    // and then the tie of 101.5 goes to the even 102. 2.675 is likewise stored a little low and
    // must give 2.68. 2.5001 is no tie and goes up.
    const struct {
        double value;
        int decimals;
        double rounded;
    } cases[] = {{2.5, 0, 2},           {3.5, 0, 4},      {-2.5, 0, -2},
                 {-3.5, 0, -4},         {2.5001, 0, 3},   {0.145 * 100, 0, 14},
                 {1.015 * 100, 0, 102}, {2.675, 2, 2.68}, {99999999998.5001, 0, 99999999999}};
    for (const auto& each : cases) {
        EXPECT_EQ(roundHalfEven(each.value, each.decimals), each.rounded) << each.value;
        // Amount has its own rounding, which must agree with that of doubles, or the same figure
        // could differ between two places.
        EXPECT_EQ(Amount::fromDouble(each.value).rounded(each.decimals), Amount::fromDouble(each.rounded))
            << each.value;
    }
}

// Gives each test its own folder, removed along with the fixture. The tests call load() as often
// as they need.
class SettingsFile : public testing::Test {
protected:
    Settings load(const QByteArray& text) {
        // The count gives every load a new name, so no case in a loop can read what an earlier one
        // wrote.
        QFile file(folder.filePath(QString("qorb%1.ini").arg(++m_files)));
        file.open(QFile::WriteOnly);
        file.write(text);
        // Closing writes out the buffered text. Without it the loader could find the file empty.
        file.close();
        // Set before loading, so the path is known even when load() throws.
        path = file.fileName();
        return Settings::load(path);
    }

    const QTemporaryDir folder;
    QString path;

private:
    int m_files = 0;
};

TEST_F(SettingsFile, IsReadAndKeptPrivate) {
    // As a folder that was made under a umask of 000: the owner's own, so it is closed and read.
    ASSERT_TRUE(QFile::setPermissions(folder.path(), QFileDevice::Permissions(0x7777)));
    const Settings settings =
        load("[company]\naddress=12 Press Street, Lahore\n[letterhead1]\ntitle=Packs\nname=PACKS LTD\n"
             "[hosts]\nserver=10.0.0.5:6000\nv6 = [fd00::2]:54342\n[local]\npassword=\"a,b;c\"\n[payroll]\n"
             "hoursInDay=7.5\n");
    EXPECT_EQ(settings.company.address, "12 Press Street, Lahore");
    // Letterheads are found by their title and hosts by their name, both in capitals, though the
    // file has them in small letters or mixed.
    EXPECT_EQ(settings.letterheads["PACKS"].name, "PACKS LTD");
    EXPECT_EQ(settings.localAddresses["SERVER"].port, 6000);
    EXPECT_EQ(settings.localAddresses["V6"].host + ' ' + QString::number(settings.localAddresses["V6"].port),
              "fd00::2 54342");
    EXPECT_EQ(settings.localPassword, "a,b;c");
    EXPECT_EQ(settings.hoursInDay, 7.5);
    // The text gives no first password, so this is the default.
    EXPECT_EQ(settings.firstPassword, "CHANGEME");
    EXPECT_FALSE(QFile::permissions(path) & (QFile::ReadGroup | QFile::ReadOther));
    // 0x77 covers read, write and execute for group and others. The folder was opened to everyone
    // above, so loading must have closed it.
    EXPECT_EQ(QFile::permissions(folder.path()) & 0x77, 0);
}

TEST_F(SettingsFile, APasswordIsTakenAsItStandsBetweenItsQuotes) {
    // Between quotes a backslash is an ordinary character and two quotes stand for one. In the
    // third case the content \"" therefore gives \" and the rest of the line is a comment. Without
    // quotes the comma and backslash stay, and the space before the semicolon is trimmed.
    const std::pair<const char*, const char*> cases[] = {
        {R"(password = "a\b'c ""d e")", R"(a\b'c "d e)"},
        {R"(password = " \\ends\")", R"( \\ends\)"},
        {R"(password = "\""" ; the backslash and a quote)", R"(\")"},
        {"password = \"x;y\"\r", "x;y"},
        {R"(password=a\b, c ; as before, a semicolon outside quotes begins a comment)", R"(a\b, c)"},
    };
    for (const auto& [line, password] : cases) {
        // The same line stands in both groups, with ordinary keys after it, to show that reading a
        // password specially does not disturb the lines that follow.
        const QByteArray text = QByteArray("[local]\n") + line + "\n[online]\n" + line +
                                "\naddress = books.example\nlogin = k\n[hosts]\nSERVER = 10.0.0.5\n";
        const Settings settings = load(text);
        EXPECT_EQ(settings.localPassword, password) << line;
        EXPECT_EQ(settings.hosted.password, password) << line;
        EXPECT_EQ(settings.hosted.login + settings.localAddresses["SERVER"].host, "k10.0.0.5") << line;
    }
}

TEST_F(SettingsFile, AHeadingThatCannotBeUsedIsNamedAndLeftOut) {
    // The lengths are one over the limit. In the second case the file holds a backslash and a
    // zero, which is read as a control character.
    const std::pair<QByteArray, const char*> cases[] = {
        {"[company]\nname=" + QByteArray(256, 'N') + "\naddress=12 PRESS STREET",
         "company/name is longer than 255"},
        {"[company]\nname=A\\0B\naddress=12 PRESS STREET", "company/name holds a control character"},
        {"[company]\naddress=12 PRESS STREET\nntn=" + QByteArray(51, '1'), "company/ntn is longer than 50"},
    };
    for (const auto& [text, warning] : cases) {
        const Settings settings = load(text);
        EXPECT_EQ(settings.warnings.size(), 1) << warning;
        EXPECT_THAT(settings.warnings.join('\n').toStdString(), testing::HasSubstr(warning));
        // Only the faulty heading is dropped: the address beside it is kept, the name falls back
        // to its default and the number to nothing.
        EXPECT_EQ(settings.company.name + '|' + settings.company.address + '|' + settings.company.ntn,
                  "KORVELS|12 PRESS STREET|");
    }
    // The limit counts characters, not bytes: these 255 take 510 bytes in UTF-8 and must be
    // accepted.
    const QString longest(255, QChar(0x0628)); // each of two bytes
    EXPECT_EQ(load("[company]\nname=" + longest.toUtf8()).company.name, longest);
}

TEST_F(SettingsFile, IsReadAfterAByteOrderMark) {
    // The mark stands directly before the first heading, so a reader that did not skip it would
    // miss the group and its password.
    const Settings settings = load("\xef\xbb\xbf[local]\npassword = \"a;b\"\n[company]\nname=PACKS LTD\n");
    EXPECT_EQ(settings.localPassword, "a;b");
    EXPECT_EQ(settings.company.name, "PACKS LTD");
}

TEST_F(SettingsFile, APasswordIsReadAlikeWithACommentAfterItsGroup) {
    // The password must be recognised as belonging to its group under each form of heading. Its \b
    // and \t stay two characters each and do not become a backspace and a tab.
    for (const char* group : {"[local]", "[local] ; the server in the back room", "[ local ];x"}) {
        const Settings settings = load(QByteArray(group) + "\npassword = a\\b\\tc\n");
        EXPECT_EQ(settings.localPassword, R"(a\b\tc)") << group;
    }
}

TEST_F(SettingsFile, ABadValueIsNamed) {
    const std::pair<const char*, const char*> cases[] = {
        {"[payroll]\nhoursInDay=eight", "payroll/hoursInDay"},
        {"[payroll]\ndaysInMonth=0", "payroll/daysInMonth"},
        {"[hosts]\nSERVER=a:99999", "hosts/SERVER"},
        {"[hosts]\nSERVER=fd00::2:54342", "hosts/SERVER"}, // an IPv6 address with a port goes in brackets
        {"[offline]\nLAPTOP=books", "offline/LAPTOP"},
        {"[company]\nnmae=X", "company/nmae"},
        {"[database]\nfirstPassword=", "database/firstPassword"},
        {"[local]\npassword = \"a\"b\"", "local/password"},
        {"[online]\naddress = books.example\nlogin = k\npassword = \"open", "online/password"},
    };
    // The lambda puts off the load until the matcher calls it, which is how the exception and its
    // message are seen. The message must hold group and key, so that the user can find the line.
    for (const auto& [text, key] : cases)
        EXPECT_THAT(([&, text = text] { load(text); }),
                    testing::ThrowsMessage<Failure>(testing::HasSubstr(key)));
}

} // namespace
} // namespace qorb::test
