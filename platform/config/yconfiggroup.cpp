#include "yconfiggroup.h"

#include "yconfigfile_p.h"

#include <utility>

class YConfigGroupPrivate
{
public:
    YConfigBase *config = nullptr;
    YSharedConfig::Ptr shared;
    QString name;
};

YConfigGroup::YConfigGroup()
    : d(std::make_unique<YConfigGroupPrivate>())
{
}

YConfigGroup::YConfigGroup(YConfigBase *config, const QString &group)
    : d(std::make_unique<YConfigGroupPrivate>())
{
    d->config = config;
    d->name = group;
}

YConfigGroup::YConfigGroup(const YSharedConfig::Ptr &config, const QString &group)
    : d(std::make_unique<YConfigGroupPrivate>())
{
    d->config = config.data();
    d->shared = config;
    d->name = group;
}

YConfigGroup::YConfigGroup(const YConfigGroup &other)
    : d(std::make_unique<YConfigGroupPrivate>(*other.d))
{
}

YConfigGroup::YConfigGroup(YConfigGroup &&other) noexcept
    : d(std::exchange(other.d, std::make_unique<YConfigGroupPrivate>()))
{
}

YConfigGroup &YConfigGroup::operator=(const YConfigGroup &other)
{
    if (this != &other)
        *d = *other.d;
    return *this;
}

YConfigGroup &YConfigGroup::operator=(YConfigGroup &&other) noexcept
{
    std::swap(d, other.d);
    return *this;
}

YConfigGroup::~YConfigGroup() = default;

bool YConfigGroup::isValid() const
{
    return d->config != nullptr;
}

QString YConfigGroup::name() const
{
    return d->name;
}

YConfigBase *YConfigGroup::config() const
{
    return d->config;
}

bool YConfigGroup::exists() const
{
    return d->config && d->config->hasGroup(d->name);
}

QStringList YConfigGroup::keyList() const
{
    return d->config ? d->config->keysOfGroup(d->name) : QStringList();
}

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
    if (!d->config)
        return std::nullopt;
    return d->config->entryText(d->name, key);
}

void YConfigGroup::write(const QString &key, const std::optional<QString> &text,
                         WriteConfigFlags flags)
{
    if (!d->config) {
        qCWarning(lcConfig) << "Cannot write" << key << "to an invalid configuration group";
        return;
    }
    if (key.isEmpty()) {
        qCWarning(lcConfig) << "Cannot write an entry without a key to group" << d->name;
        return;
    }
    // The file could not be read back with a longer line. A UTF-16 unit is at most three
    // bytes of UTF-8, so most texts need no counting.
    if (text && (text->size() + key.size()) * 3 >= YConfigFile::MaxLineLength
        && (YConfigFile::escapeKey(key) + u'=' + *text).toUtf8().size() > YConfigFile::MaxLineLength) {
        qCWarning(lcConfig) << "Entry" << key << "of group" << d->name << "is too long to store";
        return;
    }
    d->config->setEntryText(d->name, key, text, flags);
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

QString YConfigGroup::readEntry(const QString &key, const char *defaultValue) const
{
    return readEntry(key, QString::fromUtf8(defaultValue));
}

QString YConfigGroup::readEntry(const char *key, const char *defaultValue) const
{
    return readEntry(QString::fromUtf8(key), QString::fromUtf8(defaultValue));
}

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
    const int value = YConfigFile::unescape(*found).trimmed().toInt(&ok);
    return ok ? value : defaultValue;
}

int YConfigGroup::readEntry(const char *key, int defaultValue) const
{
    return readEntry(QString::fromUtf8(key), defaultValue);
}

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

void YConfigGroup::writeEntry(const QString &key, const char *value, WriteConfigFlags flags)
{
    writeEntry(key, QString::fromUtf8(value), flags);
}

void YConfigGroup::writeEntry(const char *key, const char *value, WriteConfigFlags flags)
{
    writeEntry(QString::fromUtf8(key), QString::fromUtf8(value), flags);
}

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

void YConfigGroup::writeEntry(const QString &key, const QStringList &value, WriteConfigFlags flags)
{
    write(key, YConfigFile::escapeList(value), flags);
}

void YConfigGroup::writeEntry(const char *key, const QStringList &value, WriteConfigFlags flags)
{
    writeEntry(QString::fromUtf8(key), value, flags);
}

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
    if (!d->config) {
        qCWarning(lcConfig) << "Cannot delete an invalid configuration group";
        return;
    }
    d->config->deleteGroupEntries(d->name, flags);
}

bool YConfigGroup::sync()
{
    if (!d->config) {
        qCWarning(lcConfig) << "Cannot sync an invalid configuration group";
        return false;
    }
    return d->config->sync();
}
