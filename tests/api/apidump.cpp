// Writes the public API of every library QML module found under a QML import folder: one text
// file per module, sorted, so that a change of a type's members shows as a plain diff.
//
//   velmora-apidump --qml-dir <build>/qml --output tests/api/listing   write the listing
//   velmora-apidump --qml-dir <build>/qml --check tests/api/listing    compare, print a diff
//
// QML file types are compiled, not created, so required properties, pop-ups, windows and
// singletons need nothing set up; native types come from the module's registrations. A type's
// members are those its meta-objects declare above its first Qt base (its QML files and the
// native classes of the library and its platform layer, merged), so moving a member into a
// shared base changes nothing here. Names starting with "__" are private and left out, and so
// are the qmldir's internal types, which importers cannot name.

#include <QtQml/private/qqmlcomponent_p.h>
#include <QtQml/private/qqmlmetatype_p.h>
#include <QtQml/private/qqmlpropertycache_p.h>
#include <QtQml/private/qv4executablecompilationunit_p.h>

#include <QCommandLineParser>
#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QGuiApplication>
#include <QLibraryInfo>
#include <QMetaEnum>
#include <QProcess>
#include <QQmlComponent>
#include <QQmlEngine>
#include <QQuickStyle>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QTextStream>

#include <dlfcn.h>

#include <algorithm>
#include <cstdio>
#include <map>
#include <optional>
#include <set>

namespace {

// Serves twice: as the URI that a library module must equal or extend, and, with its dots turned
// into slashes, as the folder where the search starts.
const QString kLibraryPrefix = QStringLiteral("org.ovo.velmora");
const char kUpdateHint[] = "scripts/update-api-listing.sh <build-dir>";

// Reports and nothing more; the caller still has to return its own error value.
void fail(const QString &message)
{
    std::fprintf(stderr, "velmora-apidump: %s\n", qPrintable(message));
}

// Names the engine gives QML types carry a counter ("Avatar_QMLTYPE_12") that depends on load
// order; the listing uses the type's own name.
QString plainTypeName(QString name)
{
    // Matches "_QMLTYPE_12" as well as "_QML_12", anywhere in the text, so a name inside a longer
    // type such as a list's element type is cleaned too.
    static const QRegularExpression counter(QStringLiteral("_QML(TYPE)?_[0-9]+"));
    name.replace(counter, QString());
    return name;
}

bool isPrivateName(const QByteArray &name)
{
    return name.startsWith("__");
}

// dladdr() names the loaded file that contains the address. Memory allocated at run time belongs
// to none and gives false. The test relies on Qt being loaded as shared libraries whose file names
// start with "libQt6".
bool isQtLibraryAddress(const void *address)
{
    Dl_info info;
    if (!dladdr(address, &info) || !info.dli_fname)
        return false;
    return QFileInfo(QString::fromLocal8Bit(info.dli_fname)).fileName().startsWith(QLatin1String("libQt6"));
}

// A class of Qt's: its static meta-object lies in a Qt library. Over a class with an
// extension the engine puts a meta-object it makes at run time (the Dialog's button enums,
// named after the extension); that one belongs to the class below it.
bool isQtClass(const QMetaObject *mo)
{
    if (isQtLibraryAddress(mo))
        return true;
    Dl_info info;
    // A run-time meta-object takes the answer of its superclass. The recursion ends at the first
    // one that lies in a loaded file, or at the end of the chain.
    const bool madeAtRunTime = !dladdr(mo, &info) || !info.dli_fname;
    return madeAtRunTime && mo->superClass() && isQtClass(mo->superClass());
}

// A QML type belongs to Qt when its file does (a Qt Quick Controls style, for instance).
bool isQtQmlUrl(const QUrl &url)
{
    // Qt's QML files can come from resources or from its import folder on disk. A URL that is
    // neither has an empty local path and gives false.
    if (url.scheme() == QLatin1String("qrc"))
        return url.path().startsWith(QLatin1String("/qt-project.org/"));
    const QString path = url.toLocalFile();
    return !path.isEmpty() && path.startsWith(QLibraryInfo::path(QLibraryInfo::QmlImportsPath));
}

// The QML name of a Qt class, for the listing's reader: of the names it is registered under
// (also anonymously, in several versions, and in the engine's built-in "QML" module), the
// first one of a Qt module.
QString qmlNameOf(const QMetaObject *mo)
{
    // The alphabetically smallest name wins, so the result does not depend on the order in which
    // the types are returned. For example, "QtQuick.Templates/Control" comes before
    // "QtQuick/Control", since '.' sorts before '/'.
    QString best;
    for (const QQmlType &type : QQmlMetaType::qmlAllTypes()) {
        // Both meta-objects are compared because a type registered with an extension reports the
        // run-time one as its metaObject() and the class's own as its base.
        if ((type.metaObject() != mo && type.baseMetaObject() != mo) || type.elementName().isEmpty()
            || !type.module().startsWith(QLatin1String("Qt")))
            continue;
        const QString name = type.qmlTypeName();
        if (best.isEmpty() || name < best)
            best = name;
    }
    return best;
}

struct Property
{
    QString type;
    bool readOnly = false;
    bool required = false;
};

// Collects a type's members over several calls of addLevel(), from the most derived level down.
// Entries are added with emplace(), which keeps what is already there, so a redeclaration in a
// base does not replace the derived one. The ordered containers give the listing its sorting.
struct Members
{
    std::map<QByteArray, Property> properties; // by name, the most derived declaration wins
    std::set<QByteArray> requiredNames;        // made required by a QML file, maybe inherited
    std::map<QByteArray, QString> signalList;  // by signature
    std::map<QByteArray, QString> methods;
    std::map<QByteArray, QString> enums;
    QString base;
};

// Gives text such as "open(QString path, int)", where an unnamed parameter shows its type alone.
// The text is also the key in Members, so renaming a parameter shows in the listing, and an
// override with other parameter names is listed beside the base's method.
QString methodText(const QMetaMethod &method)
{
    QStringList parameters;
    const QList<QByteArray> types = method.parameterTypes();
    const QList<QByteArray> names = method.parameterNames();
    for (int i = 0; i < types.size(); ++i) {
        QString parameter = plainTypeName(QString::fromUtf8(types.at(i)));
        if (i < names.size() && !names.at(i).isEmpty())
            parameter += QLatin1Char(' ') + QString::fromUtf8(names.at(i));
        parameters.append(parameter);
    }
    return QString::fromUtf8(method.name()) + QLatin1Char('(') + parameters.join(QLatin1String(", "))
           + QLatin1Char(')');
}

// Keys keep their declaration order and show their values: A = 0 and B = 1 in Kind give "enum Kind
// { A = 0, B = 1 }", or "enum class Kind ..." when scoped. Reordering keys or changing a value is
// therefore a visible change.
QString enumText(const QByteArray &name, const QList<QPair<QByteArray, int>> &keys, bool scoped)
{
    QStringList values;
    for (const auto &key : keys)
        values.append(QStringLiteral("%1 = %2").arg(QString::fromUtf8(key.first)).arg(key.second));
    return QStringLiteral("enum %1%2 { %3 }")
        .arg(scoped ? QStringLiteral("class ") : QString(), QString::fromUtf8(name),
             values.join(QLatin1String(", ")));
}

// One meta-object's own members. For a QML file's level, its compiled `unit` knows what its
// meta-object does not: the enums the file declares (the meta-object also repeats its base's)
// and which properties it makes required.
void addLevel(const QMetaObject *mo, const QV4::ExecutableCompilationUnit *unit, Members &members)
{
    // Starting at the offset skips what the superclasses declare; the callers visit those levels
    // themselves and decide where to stop.
    for (int i = mo->propertyOffset(); i < mo->propertyCount(); ++i) {
        const QMetaProperty property = mo->property(i);
        const QByteArray name = property.name();
        if (isPrivateName(name) || members.properties.count(name))
            continue;
        members.properties.emplace(
            name, Property{plainTypeName(QString::fromUtf8(property.typeName())), !property.isWritable(),
                           property.isRequired()});
    }
    for (int i = mo->methodOffset(); i < mo->methodCount(); ++i) {
        const QMetaMethod method = mo->method(i);
        // Protected and private methods are left out, as QML code cannot call them.
        if (isPrivateName(method.name()) || method.access() != QMetaMethod::Public)
            continue;
        const QString signature = methodText(method);
        if (method.methodType() == QMetaMethod::Signal) {
            members.signalList.emplace(signature.toUtf8(), QLatin1String("signal ") + signature);
        } else if (method.methodType() == QMetaMethod::Method || method.methodType() == QMetaMethod::Slot) {
            const QString returnType = plainTypeName(QString::fromUtf8(method.typeName()));
            members.methods.emplace(signature.toUtf8(),
                                    QStringLiteral("method %1 %2").arg(returnType, signature));
        }
    }
    // A native level has no compiled unit, so its enums come from the meta-object and the function
    // ends here.
    if (!unit) {
        for (int i = mo->enumeratorOffset(); i < mo->enumeratorCount(); ++i) {
            const QMetaEnum metaEnum = mo->enumerator(i);
            QList<QPair<QByteArray, int>> keys;
            for (int k = 0; k < metaEnum.keyCount(); ++k)
                keys.append({QByteArray(metaEnum.key(k)), metaEnum.value(k)});
            members.enums.emplace(metaEnum.name(), enumText(metaEnum.name(), keys, metaEnum.isScoped()));
        }
        return;
    }
    // Object 0 of a compiled file is its root object, the one whose declarations make up the
    // type's interface.
    const QV4::CompiledData::Object *root = unit->objectAt(0);
    for (auto it = root->enumsBegin(); it != root->enumsEnd(); ++it) {
        const QByteArray name = unit->stringAt(it->nameIndex).toUtf8();
        QList<QPair<QByteArray, int>> keys;
        for (quint32 i = 0; i < it->nEnumValues; ++i) {
            const QV4::CompiledData::EnumValue *value = it->enumValueAt(int(i));
            keys.append({unit->stringAt(value->nameIndex).toUtf8(), value->value});
        }
        members.enums.emplace(name, enumText(name, keys, false));
    }
    // Handles properties declared and required in one go, such as "required property string
    // title".
    for (auto it = root->propertiesBegin(); it != root->propertiesEnd(); ++it) {
        if (it->isRequired())
            members.requiredNames.insert(unit->stringAt(it->nameIndex).toUtf8());
    }
    // Handles "required title", which makes a property required that may be declared further down.
    // The name is kept apart from the property because that level has not been visited yet.
    for (auto it = root->requiredPropertyExtraDataBegin(); it != root->requiredPropertyExtraDataEnd(); ++it)
        members.requiredNames.insert(unit->stringAt(it->nameIndex).toUtf8());
}

// Native levels from `mo` down to the first class a Qt library defines.
void addNativeLevels(const QMetaObject *mo, Members &members)
{
    for (; mo; mo = mo->superClass()) {
        if (isQtClass(mo)) {
            // Steps over run-time meta-objects to the Qt class beneath, so that the base is named
            // after a real class. isQtClass() has just shown that there is one, so the loop cannot
            // run off the chain.
            while (!isQtLibraryAddress(mo))
                mo = mo->superClass();
            // A base registered in a Qt module gives, for instance, "QQuickItem (QtQuick/Item)";
            // without a QML name the class name stands alone.
            const QString qmlName = qmlNameOf(mo);
            members.base = QString::fromUtf8(mo->className());
            if (!qmlName.isEmpty())
                members.base += QStringLiteral(" (%1)").arg(qmlName);
            return;
        }
        addLevel(mo, nullptr, members);
    }
    // Reached when the chain ends without meeting a Qt class.
    members.base = QStringLiteral("none");
}

QV4::ExecutableCompilationUnit *compilationUnitOf(const QMetaObject *mo)
{
    // The engine registers a QML file's type as a pointer, so the look-up needs the class name
    // with a '*' added. The counter in the name must stay here, since it is part of the registered
    // name.
    const QMetaType type = QMetaType::fromName(QByteArray(mo->className()) + '*');
    return type.isValid() ? QQmlMetaType::obtainExecutableCompilationUnit(type) : nullptr;
}

// "qrc:/qt-project.org/imports/QtQuick/Controls/Basic/Drawer.qml" is "QtQuick.Controls.Basic/Drawer".
QString qtQmlTypeName(const QUrl &url)
{
    QString path = url.scheme() == QLatin1String("qrc") ? url.path() : url.toLocalFile();
    for (const QString &root : {QStringLiteral("/qt-project.org/imports/"), QLibraryInfo::path(QLibraryInfo::QmlImportsPath) + QLatin1Char('/')}) {
        if (path.startsWith(root)) {
            path = path.mid(root.size());
            break;
        }
    }
    // With the root cut off, "QtQuick/Controls/Basic/Drawer.qml" is left: its folder becomes the
    // dotted part and baseName() drops the extension.
    const QFileInfo file(path);
    return file.path().replace(QLatin1Char('/'), QLatin1Char('.')) + QLatin1Char('/') + file.baseName();
}

// Walks from a QML file's type through the QML files it builds on, adding the members of each,
// until it meets a file of Qt's or the first native class. Returns false when a level has no
// compiled file; `members` is then incomplete and must not be written.
bool addCompositeLevels(const QV4::ExecutableCompilationUnit *rootUnit, Members &members)
{
    const QQmlPropertyCache *cache = rootUnit->rootPropertyCache().data();
    const QMetaObject *firstNative = cache->firstCppMetaObject();
    const QV4::ExecutableCompilationUnit *unit = rootUnit;
    for (; cache; cache = cache->parent().data()) {
        const QMetaObject *mo = cache->createMetaObject();
        // The cache of a native class hands back that class's own meta-object, so comparing
        // pointers is enough to find where the QML levels end.
        if (mo == firstNative)
            break;
        // The first level uses the unit passed in. For each later one `unit` was reset to null
        // below, and the base's file is looked up by its class name.
        if (!unit)
            unit = compilationUnitOf(mo);
        if (!unit) {
            fail(QStringLiteral("no compiled file for the QML type %1").arg(QString::fromUtf8(mo->className())));
            return false;
        }
        // A Qt file ends the walk before its members are added: it is named as the base, and
        // nothing beneath it is listed.
        if (isQtQmlUrl(unit->finalUrl())) {
            members.base = QStringLiteral("%1 (%2)").arg(plainTypeName(QString::fromUtf8(mo->className())),
                                                         qtQmlTypeName(unit->finalUrl()));
            return true;
        }
        addLevel(mo, unit, members);
        unit = nullptr;
    }
    // Reached when no QML file on the way was Qt's; the library's own native classes then continue
    // the same member list.
    addNativeLevels(firstNative, members);
    return true;
}

struct QmldirType
{
    QString name;
    QString version;
    QString file;
    bool singleton = false;
};

// What one qmldir says. `lines` keeps each entry for the listing, including those that are not
// parsed further, while `types` holds the ones that name a QML file.
struct Module
{
    QString uri;
    QString folder;
    QString resourcePrefix;
    QStringList lines;
    QList<QmldirType> types;
};

// Gives nothing both for a file that cannot be read, which is reported, and for a module outside
// the library, which is passed over silently. The prefix is compared with a dot added, so that
// "org.ovo.velmorax" does not count as a submodule.
std::optional<Module> readQmldir(const QString &path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly | QIODevice::Text)) {
        fail(QStringLiteral("cannot read %1").arg(path));
        return std::nullopt;
    }
    Module module;
    module.folder = QFileInfo(path).absolutePath();
    bool hasPlugin = false;
    QTextStream stream(&file);
    while (!stream.atEnd()) {
        const QString line = stream.readLine().trimmed();
        // Blank lines and comments are dropped before the line is stored, so editing them does not
        // change the listing.
        if (line.isEmpty() || line.startsWith(QLatin1Char('#')))
            continue;
        module.lines.append(line);
        QStringList words = line.split(QLatin1Char(' '), Qt::SkipEmptyParts);
        const QString keyword = words.first();
        // The branches tell entries apart by first word and length: "singleton Theme 1.0
        // Theme.qml" has four words, and "Button 1.0 Button.qml" has three with a capital first.
        // An "internal" entry starts in lower case, so it yields no type, though its line is still
        // listed.
        if (keyword == QLatin1String("module") && words.size() > 1) {
            module.uri = words.at(1);
        } else if (keyword == QLatin1String("plugin") || keyword == QLatin1String("optional")) {
            hasPlugin = true;
        } else if (keyword == QLatin1String("prefer") && words.size() > 1) {
            module.resourcePrefix = words.at(1);
        } else if (keyword == QLatin1String("singleton") && words.size() == 4) {
            module.types.append({words.at(1), words.at(2), words.at(3), true});
        } else if (words.size() == 3 && keyword.front().isUpper()) {
            module.types.append({words.at(0), words.at(1), words.at(2), false});
        }
    }
    // A module without a plugin is an application's own (the gallery), not part of the library.
    if (!hasPlugin || !(module.uri == kLibraryPrefix || module.uri.startsWith(kLibraryPrefix + QLatin1Char('.'))))
        return std::nullopt;
    return module;
}

// Finds where the engine would load a type's file from: the resource folder that the qmldir
// prefers if the file is there, else the module's folder. The resources exist only once the plugin
// is loaded, so dump() imports the module before it calls this.
QUrl fileUrl(const Module &module, const QString &file)
{
    if (module.resourcePrefix.startsWith(QLatin1Char(':'))) {
        // The prefix is joined without a separator and so must end in a slash. ":/lib/" and
        // "Button.qml" give ":/lib/Button.qml", and the "qrc" put in front below makes it a URL.
        const QString path = module.resourcePrefix + file;
        if (QFile::exists(path))
            return QUrl(QLatin1String("qrc") + path);
    }
    return QUrl::fromLocalFile(module.folder + QLatin1Char('/') + file);
}

// Writes the base, then properties, signals, methods and enums, each group sorted by its map.
// Changing this layout changes every module's listing.
void writeMembers(QTextStream &out, const Members &members)
{
    out << "    base " << members.base << '\n';
    for (const auto &[name, property] : members.properties) {
        out << "    ";
        // Either source is enough: the meta-object's own flag, or a QML file further up that
        // requires an inherited property.
        if (property.required || members.requiredNames.count(name))
            out << "required ";
        if (property.readOnly)
            out << "readonly ";
        out << "property " << property.type << ' ' << name << '\n';
    }
    // Properties of the Qt base that a QML file makes required.
    for (const QByteArray &name : members.requiredNames) {
        if (!members.properties.count(name) && !isPrivateName(name))
            out << "    required " << name << '\n';
    }
    // The three maps have the same type, and their texts already begin with "signal", "method" or
    // "enum", so one loop serves them.
    for (const auto *list : {&members.signalList, &members.methods, &members.enums}) {
        for (const auto &entry : *list)
            out << "    " << entry.second << '\n';
    }
}

// Turns modules into text with one engine that lives as long as the object. Type registrations
// belong to the process, so types of modules imported earlier are still present during later
// calls, and dump() has to filter by module.
class Dumper
{
public:
    explicit Dumper(const QString &qmlDir)
        : m_qmlDir(qmlDir)
    {
        m_engine.addImportPath(qmlDir);
    }

    // The listing of one module, or nothing on an error (already reported).
    std::optional<QString> dump(const Module &module)
    {
        // Importing loads the plugin, which registers the native types and the resources.
        QQmlComponent importer(&m_engine);
        // The URL need not name an existing file; it serves as the base for relative paths and as
        // the name in error messages.
        importer.setData("import QtQml\nimport " + module.uri.toUtf8() + "\nQtObject {}\n",
                         QUrl::fromLocalFile(QDir(m_qmlDir).filePath(QStringLiteral("apidump-import.qml"))));
        if (!importer.isReady()) {
            fail(QStringLiteral("cannot import %1: %2").arg(module.uri, importer.errorString()));
            return std::nullopt;
        }

        QString text;
        QTextStream out(&text);
        out << "# Public API of " << module.uri << ", written by velmora-apidump.\n"
            << "# Update with " << kUpdateHint << " when a change is deliberate.\n\n";
        out << "qmldir\n";
        for (const QString &line : module.lines)
            out << "    " << line << '\n';

        // Keyed by type name, which sorts QML and native types into one sequence. The QML types go
        // in first, and the native loop skips names already there.
        std::map<QString, QString> types;
        // A failing type clears this but does not end the loops, so that one run reports the
        // broken types together; the text is discarded afterwards.
        bool ok = true;
        for (const QmldirType &type : module.types) {
            const QUrl url = fileUrl(module, type.file);
            // Compiling is enough to get the property caches and the unit; no object is created
            // from the component.
            QQmlComponent component(&m_engine, url);
            if (!component.isReady()) {
                fail(QStringLiteral("cannot compile %1: %2").arg(url.toString(), component.errorString()));
                ok = false;
                continue;
            }
            const QQmlComponentPrivate *d = QQmlComponentPrivate::get(&component);
            Members members;
            if (!addCompositeLevels(d->compilationUnit.data(), members)) {
                ok = false;
                continue;
            }
            QString entry;
            QTextStream typeOut(&entry);
            typeOut << '\n' << (type.singleton ? "singleton " : "") << "type " << type.name << ' '
                    << type.version << " file " << type.file << '\n';
            writeMembers(typeOut, members);
            // If the qmldir lists a name more than once, for several versions, the first entry
            // stays.
            types.emplace(type.name, entry);
        }

        // Returns the registrations of the whole process, hence the test of the module. Composite
        // types are left out because the loop above handles those the qmldir names.
        for (const QQmlType &type : QQmlMetaType::qmlAllTypes()) {
            if (type.module() != module.uri || type.elementName().isEmpty() || type.isComposite()
                || type.isCompositeSingleton())
                continue;
            const QString name = type.elementName();
            // Skips a name that the qmldir or an earlier registration has already supplied.
            if (types.count(name))
                continue;
            const QMetaObject *mo = type.metaObject();
            // A singleton's registration may carry a meta-object for its instance, which describes
            // the object that QML code gets, so it takes precedence.
            if (type.isSingleton() && type.singletonInstanceInfo()
                && type.singletonInstanceInfo()->instanceMetaObject)
                mo = type.singletonInstanceInfo()->instanceMetaObject;
            if (!mo) {
                fail(QStringLiteral("%1 %2 has no meta-object").arg(module.uri, name));
                ok = false;
                continue;
            }
            QString kind;
            // A singleton is not creatable either, so it has to be tested first or it would be
            // labelled "uncreatable".
            if (type.isSingleton())
                kind = QStringLiteral("singleton ");
            else if (!type.isCreatable())
                kind = QStringLiteral("uncreatable ");
            Members members;
            addNativeLevels(mo, members);
            QString entry;
            QTextStream typeOut(&entry);
            typeOut << '\n' << kind << "native type " << name << ' ' << type.version().majorVersion()
                    << '.' << type.version().minorVersion() << " class " << mo->className() << '\n';
            // The reason is what a user reads on trying to create the type, so a change of its
            // wording shows in the listing too.
            if (!type.isCreatable() && !type.isSingleton() && !type.noCreationReason().isEmpty())
                typeOut << "    reason \"" << type.noCreationReason() << "\"\n";
            writeMembers(typeOut, members);
            types.emplace(name, entry);
        }
        // Tested after both loops, so an incomplete listing does not reach the caller.
        if (!ok)
            return std::nullopt;
        for (const auto &entry : types)
            out << entry.second;
        out.flush();
        return text;
    }

private:
    QString m_qmlDir;
    QQmlEngine m_engine;
};

QList<Module> findModules(const QString &qmlDir)
{
    QList<Module> modules;
    // Works on a copy, as replace() changes its string: "org.ovo.velmora" becomes
    // "org/ovo/velmora" below the import folder.
    const QString root = QDir(qmlDir).filePath(QString(kLibraryPrefix).replace(QLatin1Char('.'), QLatin1Char('/')));
    QDirIterator it(root, {QStringLiteral("qmldir")}, QDir::Files, QDirIterator::Subdirectories);
    while (it.hasNext()) {
        if (std::optional<Module> module = readQmldir(it.next()))
            modules.append(*module);
    }
    // The directory iterator promises no order; sorting by URI makes the modules load in the same
    // order on each run.
    std::sort(modules.begin(), modules.end(),
              [](const Module &a, const Module &b) { return a.uri < b.uri; });
    return modules;
}

// Writes one file per map entry, named by its key. Only "*.txt" files are ever removed from the
// folder, so other files kept there survive. It stops at the first file that cannot be written,
// leaving those before it in place.
bool writeListing(const QString &dir, const std::map<QString, QString> &files)
{
    if (!QDir().mkpath(dir)) {
        fail(QStringLiteral("cannot create %1").arg(dir));
        return false;
    }
    // Files of modules that are gone go as well.
    const QStringList existing = QDir(dir).entryList({QStringLiteral("*.txt")}, QDir::Files);
    for (const QString &name : existing) {
        if (!files.count(name))
            QFile::remove(QDir(dir).filePath(name));
    }
    for (const auto &entry : files) {
        QFile file(QDir(dir).filePath(entry.first));
        if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate) || file.write(entry.second.toUtf8()) < 0) {
            fail(QStringLiteral("cannot write %1").arg(file.fileName()));
            return false;
        }
    }
    return true;
}

// Writes the new listing to a temporary folder, which is deleted on return, and compares the
// stored one with it. Returns the program's exit code: 0 when equal, 1 when they differ, 2 when
// the comparison could not be made.
int check(const QString &dir, const std::map<QString, QString> &files)
{
    QTemporaryDir fresh;
    if (!fresh.isValid() || !writeListing(fresh.path(), files))
        return 2;
    QProcess diff;
    // The child writes straight to this program's own output, so the diff appears without being
    // read here.
    diff.setProcessChannelMode(QProcess::ForwardedChannels);
    // The stored folder comes first, so '+' lines are new API and '-' lines are gone. With -N a
    // file present on one side counts as empty on the other, and an added or removed module shows
    // in full.
    diff.start(QStringLiteral("diff"), {QStringLiteral("-ruN"), dir, fresh.path()});
    // Also false when diff could not be started or takes longer than 60 seconds.
    if (!diff.waitForFinished(60000) || diff.exitStatus() != QProcess::NormalExit) {
        fail(QStringLiteral("cannot run diff"));
        return 2;
    }
    if (diff.exitCode() == 0)
        return 0;
    std::fprintf(stderr,
                 "\nThe public API differs from the listing in %s.\n"
                 "If the change is deliberate, update the listing in the same commit:\n    %s\n",
                 qPrintable(dir), kUpdateHint);
    return 1;
}

// Global because a Qt message handler is a plain function and receives no user data.
QtMessageHandler g_previousHandler = nullptr;
bool g_warned = false;

void recordWarnings(QtMsgType type, const QMessageLogContext &context, const QString &message)
{
    // Anything more severe than debug or info output counts. The message is still passed on, so
    // the user sees what made the run fail.
    if (type != QtDebugMsg && type != QtInfoMsg)
        g_warned = true;
    g_previousHandler(type, context, message);
}

} // namespace

int main(int argc, char **argv)
{
    QGuiApplication app(argc, argv);
    // The tree decoration's plugin picks its file by style; the listing is the default one's.
    QQuickStyle::setStyle(QStringLiteral("Basic"));
    // Installed before the engine exists, so that warnings from imports and compilation are
    // counted.
    g_previousHandler = qInstallMessageHandler(recordWarnings);

    QCommandLineParser parser;
    parser.setApplicationDescription(QStringLiteral("Writes or checks the listing of the library's QML API."));
    parser.addHelpOption();
    const QString dir = QStringLiteral("dir");
    parser.addOptions({{QStringLiteral("qml-dir"), QStringLiteral("QML import folder of a build."), dir},
                       {QStringLiteral("output"), QStringLiteral("Write the listing into <dir>."), dir},
                       {QStringLiteral("check"), QStringLiteral("Compare with the listing in <dir>."), dir}});
    parser.process(app);
    const QString output = parser.value(QStringLiteral("output"));
    const QString checked = parser.value(QStringLiteral("check"));
    // The two isEmpty() results are equal when both options are given or neither is; exactly one
    // must be present.
    if (!parser.isSet(QStringLiteral("qml-dir")) || output.isEmpty() == checked.isEmpty()) {
        fail(QStringLiteral("give --qml-dir and one of --output or --check"));
        return 2;
    }

    // Made absolute because the folder is later turned into file URLs.
    const QString qmlDir = QDir(parser.value(QStringLiteral("qml-dir"))).absolutePath();
    const QList<Module> modules = findModules(qmlDir);
    if (modules.isEmpty()) {
        fail(QStringLiteral("no library modules under %1").arg(qmlDir));
        return 2;
    }

    Dumper dumper(qmlDir);
    std::map<QString, QString> files;
    for (const Module &module : modules) {
        const std::optional<QString> text = dumper.dump(module);
        // Ends the run before anything is written, so a failing module leaves the existing listing
        // untouched.
        if (!text)
            return 2;
        files.emplace(module.uri + QLatin1String(".txt"), *text);
    }
    // Tested after the last module and before the listing is written or compared, so a warning
    // from any of them is enough to refuse the result.
    if (g_warned) {
        fail(QStringLiteral("warnings while reading the modules; the listing would not be reliable"));
        return 2;
    }

    // A failed write gives 2, like the other errors, which leaves 1 to mean that check() found a
    // difference.
    if (!output.isEmpty())
        return writeListing(output, files) ? 0 : 2;
    return check(checked, files);
}
