// Every icon name that the library's QML files ask for, read from the files themselves, shows
// an image on this machine: from the icon theme, from the icons the framework draws, or from the
// theme under a freedesktop spelling; a name a Qt Quick Controls' icon.name asks for also through
// QIcon. A component that names a new icon fails here until the name resolves.

#include "testsupport.h"

#include <QFile>
#include <QGuiApplication>
#include <QIcon>
#include <QImage>
#include <QMap>
#include <QQmlComponent>
#include <QQmlEngine>
#include <QQuickItem>
#include <QQuickWindow>
#include <QRegularExpression>
#include <QTest>

#include <algorithm>
#include <cstdlib>
#include <memory>

namespace {
// A colour no icon is made of.
const QColor kBackdrop(0xff, 0x00, 0xff);

// Where a name is used first, for the failure message, and whether a Qt Quick Controls'
// icon.name asks for it: Controls look it up through QIcon, not through the framework's Icon.
struct IconUse
{
    // File name and line number, as in "fixture.qml:12".
    QString where;
    // Stays true once one use through icon.name is found, even if other uses go through the
    // framework's Icon.
    bool byControls = false;
};
using IconUses = QMap<QString, IconUse>;

// The line without its // comment; strings may hold slashes.
QString withoutComment(const QString &line)
{
    // Null outside a string, otherwise the quote character that will close it.
    QChar quote;
    for (qsizetype i = 0; i < line.size(); ++i) {
        const QChar c = line.at(i);
        if (!quote.isNull()) {
            // An escaped character is skipped, so \" does not end the string.
            if (c == u'\\')
                ++i;
            else if (c == quote)
                quote = QChar();
        } else if (c == u'"' || c == u'\'') {
            quote = c;
        } else if (c == u'/' && i + 1 < line.size() && line.at(i + 1) == u'/') {
            // Reached only outside strings: the slashes in "qrc:/a//b" are kept, those after the
            // closing quote cut the line.
            return line.left(i);
        }
    }
    return line;
}

// Opening minus closing braces, with string literals taken out first so that a brace inside quotes
// does not count. "} else {" gives 0, "switch (type) {" gives 1.
int braceBalance(const QString &text)
{
    static const QRegularExpression strings(QStringLiteral("\"(?:[^\"\\\\]|\\\\.)*\"|'(?:[^'\\\\]|\\\\.)*'"));
    QString code = text;
    code.remove(strings);
    return int(code.count(u'{') - code.count(u'}'));
}

// Properties whose value is an icon: icon.name, icon.source, source, and any *iconName or
// *iconSource of the library's own.
bool namesAnIcon(const QString &property)
{
    // The name must match as a whole or end this way, so "sourceSize" is not taken for an icon.
    return property == QLatin1String("icon.name") || property == QLatin1String("source")
        || property.endsWith(QLatin1String(".source")) || property.endsWith(QLatin1String("iconName"))
        || property.endsWith(QLatin1String("iconSource"));
}

// The literal icon names of every binding of an icon property: one-line values, values that
// go on over lines ending or starting with an operator, and blocks ({ switch ... return "x" }).
IconUses iconNames(const QString &text, const QString &file)
{
    // Group 1 is the property and group 2 the start of its value, with any "readonly property
    // string" before the name skipped. "visible: source !== ..." therefore counts as a binding of
    // visible, not of source.
    static const QRegularExpression binding(
        QStringLiteral("^\\s*(?:readonly\\s+)?(?:required\\s+)?(?:property\\s+\\S+\\s+)?([A-Za-z_][\\w.]*)\\s*:\\s*(.*)$"));
    static const QRegularExpression literal(QStringLiteral("\"((?:[^\"\\\\]|\\\\.)*)\"|'((?:[^'\\\\]|\\\\.)*)'"));
    // Lower-case words and digits joined by single hyphens. "images/portrait.png" fails on its
    // slash and dot, so file paths drop out.
    static const QRegularExpression iconName(QStringLiteral("^[a-z0-9]+(-[a-z0-9]+)*$"));
    // The value goes on if its text so far ends in an operator, a comma or an open parenthesis, or
    // if the following line starts with an operator.
    static const QRegularExpression continues(QStringLiteral("(\\?|:|\\|\\||&&|\\(|,|\\+)\\s*$"));
    static const QRegularExpression continuation(QStringLiteral("^\\s*(\\?|:|\\|\\||&&|\\+)"));

    IconUses uses;
    const QStringList lines = text.split(u'\n');
    for (qsizetype i = 0; i < lines.size(); ++i) {
        const QRegularExpressionMatch match = binding.match(withoutComment(lines.at(i)));
        if (!match.hasMatch() || !namesAnIcon(match.captured(1)))
            continue;
        QString value = match.captured(2);
        // Kept because i moves on while the value is collected; the reported line is the one where
        // the binding starts.
        const qsizetype first = i;
        // A block is read until its braces balance or the text ends. In "{", "switch (type) {",
        // "}", "}" the depth runs 1, 2, 1, 0. Lines taken in here are not looked at again as
        // bindings of their own.
        if (value.trimmed().startsWith(u'{')) {
            int depth = braceBalance(value);
            while (depth > 0 && i + 1 < lines.size()) {
                const QString next = withoutComment(lines.at(++i));
                depth += braceBalance(next);
                value += u'\n' + next;
            }
        } else {
            while (i + 1 < lines.size()
                   && (continues.match(value).hasMatch()
                       || continuation.match(withoutComment(lines.at(i + 1))).hasMatch())) {
                value += u'\n' + withoutComment(lines.at(++i));
            }
        }
        auto literals = literal.globalMatch(value);
        while (literals.hasNext()) {
            const QRegularExpressionMatch found = literals.next();
            // Group 1 holds a double-quoted literal, group 2 a single-quoted one; the group that
            // took no part is null.
            const QString name = found.captured(1).isNull() ? found.captured(2) : found.captured(1);
            // The second test drops literals such as "16", which fit the pattern but hold no
            // letter.
            if (!iconName.match(name).hasMatch() || !name.contains(QRegularExpression(QStringLiteral("[a-z]"))))
                continue;
            // Creates an empty entry at the first sight of a name, so an empty where means that no
            // place is recorded yet.
            IconUse &use = uses[name];
            if (use.where.isEmpty())
                use.where = QStringLiteral("%1:%2").arg(file).arg(first + 1);
            use.byControls = use.byControls || match.captured(1) == QLatin1String("icon.name");
        }
    }
    return uses;
}

IconUses libraryIconNames()
{
    IconUses uses;
    QFile list(QStringLiteral(VELMORA_LIBRARY_QML_FILES));
    // An empty result is how a missing list is reported; test_nameShowsAnImage_data fails on it.
    if (!list.open(QIODevice::ReadOnly | QIODevice::Text))
        return uses;
    const QStringList files = QString::fromUtf8(list.readAll()).split(u'\n', Qt::SkipEmptyParts);
    for (const QString &path : files) {
        QFile file(path);
        if (!file.open(QIODevice::ReadOnly | QIODevice::Text)) {
            // The parentheses keep this key apart from real names, which iconNames would not
            // accept in that form. A further unreadable file replaces the path, so the message
            // names the last one.
            uses.insert(QStringLiteral("(unreadable)"), {path});
            continue;
        }
        const IconUses found = iconNames(QString::fromUtf8(file.readAll()), path.mid(path.lastIndexOf(u'/') + 1));
        for (auto it = found.cbegin(); it != found.cend(); ++it) {
            // Merged by the same rule as within one file: the first place found stays, and one use
            // by Controls is enough.
            IconUse &use = uses[it.key()];
            if (use.where.isEmpty())
                use.where = it->where;
            use.byControls = use.byControls || it->byControls;
        }
    }
    return uses;
}
} // namespace

class TestIconNames : public QObject
{
    Q_OBJECT

    QQmlEngine m_engine;
    std::unique_ptr<QQuickWindow> m_window;
    // Owned here: setParentItem only places the item in the window's scene and does not make the
    // window its owner.
    std::unique_ptr<QQuickItem> m_icon;

private Q_SLOTS:
    void initTestCase()
    {
        // Has to come before setData, which resolves the import.
        m_engine.addImportPath(QStringLiteral(VELMORA_QML_BUILD_DIR));
        QQmlComponent component(&m_engine);
        component.setData("import org.ovo.tavinoro\nIcon { width: 32; height: 32 }",
                          QUrl(QStringLiteral("qrc:/tst_iconnames/icon.qml")));
        m_icon.reset(qobject_cast<QQuickItem *>(component.create()));
        // A failed create, or a root that is no QQuickItem, leaves m_icon null, so this check must
        // precede its use below.
        QVERIFY2(m_icon, qPrintable(component.errorString()));
        m_window = std::make_unique<QQuickWindow>();
        // As large as the icon, so a grab of the window shows the icon and little else.
        m_window->resize(32, 32);
        m_window->setColor(kBackdrop);
        m_icon->setParentItem(m_window->contentItem());
        m_window->show();
        // The tests grab the window's contents, so wait until it is on screen.
        QVERIFY(QTest::qWaitForWindowExposed(m_window.get()));
    }

    void cleanupTestCase()
    {
        m_icon.reset();
        m_window.reset();
    }

    void init() { failOnUnexpectedWarnings(); }

    void test_collectsEveryFormOfBinding()
    {
        const QString qml = QStringLiteral(
            "Item {\n"
            "    property var iconSource: \"user\"\n"
            "    readonly property string __iconName: {\n"
            "        switch (type) {\n"
            "        case 1:\n"
            "            return \"data-warning\" // \"not-this-comment\"\n"
            "        default:\n"
            "            return 'data-error'\n"
            "        }\n"
            "    }\n"
            "    Icon {\n"
            "        source: mirrored ? \"go-previous-symbolic\"\n"
            "                         : \"go-next-symbolic\"\n"
            "        visible: source !== \"ignored-name\"\n"
            "    }\n"
            "    icon.name: hovered ? \"window-close\" : \"window-close-symbolic\"\n"
            "    text: \"not-an-icon\"\n"
            "    source: \"images/portrait.png\"\n"
            "}");
        const IconUses uses = iconNames(qml, QStringLiteral("fixture.qml"));
        // QMap keeps its keys sorted, hence the alphabetical list. Absent are the name in the
        // comment, the one compared in visible, the text and the image path.
        QCOMPARE(uses.keys(), QStringList({QStringLiteral("data-error"), QStringLiteral("data-warning"),
                                           QStringLiteral("go-next-symbolic"), QStringLiteral("go-previous-symbolic"),
                                           QStringLiteral("user"), QStringLiteral("window-close"),
                                           QStringLiteral("window-close-symbolic")}));
        QCOMPARE(uses.value(QStringLiteral("go-next-symbolic")).where, QStringLiteral("fixture.qml:12"));
        QVERIFY(uses.value(QStringLiteral("window-close")).byControls);
        QVERIFY(!uses.value(QStringLiteral("go-next-symbolic")).byControls);
    }

    void test_nameShowsAnImage_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<bool>("byControls");
        const IconUses uses = libraryIconNames();
        // Without names the table would have no rows, and the test would check nothing.
        QVERIFY2(!uses.isEmpty(), "no icon name found in the library's QML files");
        QVERIFY2(!uses.contains(QStringLiteral("(unreadable)")), qPrintable(uses.value(QStringLiteral("(unreadable)")).where));
        for (auto it = uses.cbegin(); it != uses.cend(); ++it)
            QTest::newRow(qPrintable(QStringLiteral("%1 (%2)").arg(it.key(), it->where))) << it.key() << it->byControls;
    }

    void test_nameShowsAnImage()
    {
        QFETCH(QString, name);
        QFETCH(bool, byControls);
        // Only names that Controls ask for have to resolve through QIcon; others may come from the
        // framework alone.
        if (byControls)
            QVERIFY2(!QIcon::fromTheme(name).isNull(), "Qt Quick Controls find no icon of that name");
        // The same item serves all rows, each of which sets its own name before looking at the
        // result.
        m_icon->setProperty("source", name);
        QVERIFY2(m_icon->property("valid").toBool(), "no icon of that name");
        const QImage image = m_window->grabWindow();
        int painted = 0;
        for (int y = 0; y < image.height(); ++y) {
            for (int x = 0; x < image.width(); ++x) {
                const QColor pixel = image.pixelColor(x, y);
                // A pixel counts as painted if one channel is more than 64 away from the backdrop.
                // Black differs by 255 in red; a faint edge such as (230, 20, 230) differs by 25
                // at most and is not counted.
                painted += std::max({std::abs(pixel.red() - kBackdrop.red()), std::abs(pixel.green() - kBackdrop.green()),
                                     std::abs(pixel.blue() - kBackdrop.blue())}) > 0x40 ? 1 : 0;
            }
        }
        // More than one row's worth of pixels: at least 33 of 1024 in a 32 by 32 grab. The limit
        // grows with the grab on a scaled screen.
        QVERIFY2(painted > image.width(), qPrintable(QStringLiteral("only %1 pixels painted").arg(painted)));
    }
};

QTEST_MAIN(TestIconNames)
#include "tst_iconnames.moc"
