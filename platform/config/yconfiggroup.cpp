/*
 * Reads and writes the entries of one named group as strings, booleans, integers or string lists.
 * Reads fetch the escaped text from the config through text() and decode it for the type wanted.
 * Writes encode the value first and pass through write(), which checks the entry before handing it
 * to setEntryText(). No values are cached here; the group holds only its config and its name.
 * Without a config, reads give the default and changes only warn.
 */
#include "yconfiggroup.h"

#include "yconfigfile_p.h"


// Derives from QSharedData so that copies of a group can share one instance.
class YConfigGroupPrivate : public QSharedData
{
public:
    YConfigGroupPrivate(YConfigBase *config, const YSharedConfig::Ptr &shared, const QString &name)
        : config(config)
        , shared(shared)
        , name(name)
    {
    }

    // Used for every access, whichever constructor made the group. With a plain YConfigBase
    // pointer, shared stays null and the config must outlive the group.
    YConfigBase *config;
    YSharedConfig::Ptr shared;
    QString name;
};

YConfigGroup::YConfigGroup() = default;

YConfigGroup::YConfigGroup(YConfigBase *config, const QString &group)
    : d(new YConfigGroupPrivate(config, YSharedConfig::Ptr(), group))
{
}

// A null config still creates the private data, but config() is then null and the group counts as
// invalid.
YConfigGroup::YConfigGroup(const YSharedConfig::Ptr &config, const QString &group)
    : d(new YConfigGroupPrivate(config.data(), config, group))
{
}

YConfigGroup::YConfigGroup(const YConfigGroup &other) = default;
YConfigGroup::YConfigGroup(YConfigGroup &&other) noexcept = default;
YConfigGroup &YConfigGroup::operator=(const YConfigGroup &other) = default;
YConfigGroup &YConfigGroup::operator=(YConfigGroup &&other) noexcept = default;
YConfigGroup::~YConfigGroup() = default;

// Only through these two, so that no member detaches the shared data.
bool YConfigGroup::isValid() const
{
    return config() != nullptr;
}

QString YConfigGroup::name() const
{
    return d ? d->name : QString();
}

YConfigBase *YConfigGroup::config() const
{
    return d ? d->config : nullptr;
}

bool YConfigGroup::exists() const
{
    return config() && config()->hasGroup(name());
}

QStringList YConfigGroup::keyList() const
{
    return config() ? config()->keysOfGroup(name()) : QStringList();
}

// Tests presence, not content: an entry with an empty text counts as there.
bool YConfigGroup::hasKey(const QString &key) const
{
    return text(key).has_value();
}

bool YConfigGroup::hasKey(const char *key) const
{
    return hasKey(QString::fromUtf8(key));
}

std::optional<QString> YConfigGroup::text(const QString &key) const
{
    if (!config())
        return std::nullopt;
    return config()->entryText(name(), key);
}

void YConfigGroup::write(const QString &key, const std::optional<QString> &text,
                         WriteConfigFlags flags)
{
    if (!config()) {
        qCWarning(lcConfig) << "Cannot write" << key << "to an invalid configuration group";
        return;
    }
    // The parser refuses a line without a key, so such an entry would not come back from the file.
    if (key.isEmpty()) {
        qCWarning(lcConfig) << "Cannot write an entry without a key to group" << name();
        return;
    }
    // The file could not be read back with a longer line. A UTF-16 unit is at most three
    // bytes of UTF-8, so most texts need no counting.
    if (text && (text->size() + key.size()) * 3 >= YConfigFile::MaxLineLength
        && (YConfigFile::escapeKey(key) + u'=' + *text).toUtf8().size() > YConfigFile::MaxLineLength) {
        // The limit applies to the whole line in bytes. With a key that needs no escaping, 349525
        // units in all take at most 1048575 bytes, and '=' makes exactly the permitted 1048576;
        // from 349526 units on, the bytes are counted.
        qCWarning(lcConfig) << "Entry" << key << "of group" << name() << "is too long to store";
        return;
    }
    config()->setEntryText(name(), key, text, flags);
}

QString YConfigGroup::readEntry(const QString &key, const QString &defaultValue) const
{
    const std::optional<QString> found = text(key);
    return found ? YConfigFile::unescape(*found) : defaultValue;
}

QString YConfigGroup::readEntry(const char *key, const QString &defaultValue) const
{
    return readEntry(QString::fromUtf8(key), defaultValue);
}

// Without this overload a literal default would choose the bool version, because C++ prefers the
// built-in conversion from pointer to bool over one to QString.
QString YConfigGroup::readEntry(const QString &key, const char *defaultValue) const
{
    return readEntry(key, QString::fromUtf8(defaultValue));
}

QString YConfigGroup::readEntry(const char *key, const char *defaultValue) const
{
    return readEntry(QString::fromUtf8(key), QString::fromUtf8(defaultValue));
}

// The default also stands in for an entry that is there but holds no known word, such as "maybe".
bool YConfigGroup::readEntry(const QString &key, bool defaultValue) const
{
    const std::optional<QString> found = text(key);
    return found ? YConfigFile::parseBool(YConfigFile::unescape(*found)).value_or(defaultValue)
                 : defaultValue;
}

bool YConfigGroup::readEntry(const char *key, bool defaultValue) const
{
    return readEntry(QString::fromUtf8(key), defaultValue);
}

int YConfigGroup::readEntry(const QString &key, int defaultValue) const
{
    const std::optional<QString> found = text(key);
    if (!found)
        return defaultValue;
    bool ok = false;
    // The whole text has to be a number that fits an int: " 42 " gives 42, while "42px" and
    // "3000000000" give the default.
    const int value = YConfigFile::unescape(*found).trimmed().toInt(&ok);
    return ok ? value : defaultValue;
}

int YConfigGroup::readEntry(const char *key, int defaultValue) const
{
    return readEntry(QString::fromUtf8(key), defaultValue);
}

// The escaped text is split as it stands; unescaping it first would turn commas inside items into
// separators. An entry with an empty text gives an empty list, not the default.
QStringList YConfigGroup::readEntry(const QString &key, const QStringList &defaultValue) const
{
    const std::optional<QString> found = text(key);
    return found ? YConfigFile::unescapeList(*found) : defaultValue;
}

QStringList YConfigGroup::readEntry(const char *key, const QStringList &defaultValue) const
{
    return readEntry(QString::fromUtf8(key), defaultValue);
}

void YConfigGroup::writeEntry(const QString &key, const QString &value, WriteConfigFlags flags)
{
    write(key, YConfigFile::escapeValue(value), flags);
}

void YConfigGroup::writeEntry(const char *key, const QString &value, WriteConfigFlags flags)
{
    writeEntry(QString::fromUtf8(key), value, flags);
}

// Keeps a literal value from being taken for a bool, which would store "true" in place of the
// text.
void YConfigGroup::writeEntry(const QString &key, const char *value, WriteConfigFlags flags)
{
    writeEntry(key, QString::fromUtf8(value), flags);
}

void YConfigGroup::writeEntry(const char *key, const char *value, WriteConfigFlags flags)
{
    writeEntry(QString::fromUtf8(key), QString::fromUtf8(value), flags);
}

// Both words are ones parseBool() knows and need no escaping, so they go straight to write().
void YConfigGroup::writeEntry(const QString &key, bool value, WriteConfigFlags flags)
{
    write(key, value ? QStringLiteral("true") : QStringLiteral("false"), flags);
}

void YConfigGroup::writeEntry(const char *key, bool value, WriteConfigFlags flags)
{
    writeEntry(QString::fromUtf8(key), value, flags);
}

void YConfigGroup::writeEntry(const QString &key, int value, WriteConfigFlags flags)
{
    write(key, QString::number(value), flags);
}

void YConfigGroup::writeEntry(const char *key, int value, WriteConfigFlags flags)
{
    writeEntry(QString::fromUtf8(key), value, flags);
}

// An empty list is stored as an entry with an empty text; the key stays, unlike after
// deleteEntry().
void YConfigGroup::writeEntry(const QString &key, const QStringList &value, WriteConfigFlags flags)
{
    write(key, YConfigFile::escapeList(value), flags);
}

void YConfigGroup::writeEntry(const char *key, const QStringList &value, WriteConfigFlags flags)
{
    writeEntry(QString::fromUtf8(key), value, flags);
}

// Goes through write() too, so an empty key or an invalid group is refused with a warning here as
// well.
void YConfigGroup::deleteEntry(const QString &key, WriteConfigFlags flags)
{
    write(key, std::nullopt, flags);
}

void YConfigGroup::deleteEntry(const char *key, WriteConfigFlags flags)
{
    deleteEntry(QString::fromUtf8(key), flags);
}

void YConfigGroup::deleteGroup(WriteConfigFlags flags)
{
    if (!config()) {
        qCWarning(lcConfig) << "Cannot delete an invalid configuration group";
        return;
    }
    // There is no key or text to check, so this bypasses write().
    config()->deleteGroupEntries(name(), flags);
}

// Writes the pending changes of the whole config, not just those of this group.
bool YConfigGroup::sync()
{
    if (!config()) {
        qCWarning(lcConfig) << "Cannot sync an invalid configuration group";
        return false;
    }
    return config()->sync();
}
