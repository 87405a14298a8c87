/*
 * Keeps the ini file as a list of text lines, decoded once and then edited in place. Each lookup
 * scans those lines in order: first for the section header, then for the key, stopping at the next
 * header. Each write changes the list and marks it dirty, then saves it right away. Inside a
 * beginBatch/endBatch pair the save waits until the batch count falls back to zero. Saving joins
 * the lines with CRLF and writes them as UTF-8 through writeFileAtomic.
 */
#include "model/IniFile.h"
#include "model/FileUtil.h"
#include "model/TextCodec.h"

#include <QFile>
#include <QFileInfo>

namespace kestrova {

IniFile::IniFile(const QString& path) : m_path(path) { reload(); }

bool IniFile::exists() const { return QFileInfo::exists(m_path); }

void IniFile::reload()
{
    m_lines.clear();
    QFile f(m_path);
    // A file that cannot be opened (a missing one, say) leaves m_lines empty, so reads give their
    // defaults and the first write creates the file.
    if (!f.open(QIODevice::ReadOnly))
        return;
    QString text = decodeTextFile(f.readAll());
    // CRLF is turned into LF before lone CRs are, so "\r\n" becomes one line break and not two.
    text.replace(QLatin1String("\r\n"), QLatin1String("\n"));
    text.replace(QLatin1Char('\r'), QLatin1Char('\n'));
    m_lines = text.split(QLatin1Char('\n'));
    // A final line break leaves an empty last element. It is dropped because save appends CRLF
    // after the last line, so the file does not grow a blank line on every save.
    if (!m_lines.isEmpty() && m_lines.last().isEmpty())
        m_lines.removeLast();
}

// Text after ']' is ignored: "  [ Main ] ; note" gives "Main".
static QString sectionName(const QString& line)
{
    QString t = line.trimmed();
    if (t.startsWith(QLatin1Char('[')) ) {
        int close = t.indexOf(QLatin1Char(']'));
        if (close > 0)
            return t.mid(1, close - 1).trimmed();
    }
    return QString();
}

static bool isSection(const QString& line)
{
    QString t = line.trimmed();
    return t.startsWith(QLatin1Char('[')) && t.indexOf(QLatin1Char(']')) > 0;
}

int IniFile::findSection(const QString& section) const
{
    for (int i = 0; i < m_lines.size(); ++i)
        if (isSection(m_lines[i]) && sectionName(m_lines[i]).compare(section, Qt::CaseInsensitive) == 0)
            return i;
    return -1;
}

int IniFile::findKey(int sectionLine, const QString& key) const
{
    // Comment lines and lines without '=' are skipped. The key is the trimmed text before the
    // first '=' of the line.
    for (int i = sectionLine + 1; i < m_lines.size(); ++i) {
        const QString& l = m_lines[i];
        if (isSection(l))
            break;
        QString t = l.trimmed();
        if (t.startsWith(QLatin1Char(';')))
            continue;
        int eq = l.indexOf(QLatin1Char('='));
        if (eq < 0)
            continue;
        if (l.left(eq).trimmed().compare(key, Qt::CaseInsensitive) == 0)
            return i;
    }
    return -1;
}

// Trailing blank lines are not counted. With the header at 0, a key at 1, a blank line at 2 and
// "[Next]" at 3, this returns 2, so a new key goes right after the last key, above the blank line.
int IniFile::sectionEnd(int sectionLine) const
{
    int last = sectionLine;
    for (int i = sectionLine + 1; i < m_lines.size(); ++i) {
        if (isSection(m_lines[i]))
            break;
        if (!m_lines[i].trimmed().isEmpty())
            last = i;
    }
    return last + 1;
}

QString IniFile::readString(const QString& section, const QString& key, const QString& def) const
{
    int s = findSection(section);
    if (s < 0)
        return def;
    int k = findKey(s, key);
    if (k < 0)
        return def;
    const QString& l = m_lines[k];
    QString v = l.mid(l.indexOf(QLatin1Char('=')) + 1).trimmed();
    // Quotes are stripped only when both ends carry the same kind, so "'a\"" is returned as it
    // stands.
    if (v.size() >= 2 && ((v.startsWith(QLatin1Char('"')) && v.endsWith(QLatin1Char('"')))
                          || (v.startsWith(QLatin1Char('\'')) && v.endsWith(QLatin1Char('\'')))))
        v = v.mid(1, v.size() - 2);
    return v;
}

bool IniFile::hasKey(const QString& section, const QString& key) const
{
    int s = findSection(section);
    return s >= 0 && findKey(s, key) >= 0;
}

QStringList IniFile::sectionKeys(const QString& section) const
{
    QStringList keys;
    int s = findSection(section);
    if (s < 0)
        return keys;
    for (int i = s + 1; i < m_lines.size() && !isSection(m_lines[i]); ++i) {
        int eq = m_lines[i].indexOf(QLatin1Char('='));
        // A line starting with '=' yields no key here.
        if (eq > 0 && !m_lines[i].trimmed().startsWith(QLatin1Char(';')))
            keys << m_lines[i].left(eq).trimmed();
    }
    return keys;
}

int IniFile::readInteger(const QString& section, const QString& key, int def) const
{
    // The hasKey test comes first, so a key that is present with an empty value gives 0 rather
    // than def.
    if (!hasKey(section, key))
        return def;
    QString v = readString(section, key).trimmed();
    int i = 0;
    bool neg = false;
    if (i < v.size() && (v[i] == QLatin1Char('-') || v[i] == QLatin1Char('+'))) {
        neg = v[i] == QLatin1Char('-');
        ++i;
    }
    long long n = 0;
    bool any = false;
    // The check on unicode() < 128 keeps out digits of other scripts.
    for (; i < v.size() && v[i].isDigit() && v[i].unicode() < 128; ++i) {
        any = true;
        n = n * 10 + (v[i].unicode() - '0');
        // The value is pinned once it passes the int range, so the long long never overflows.
        // "99999999999" gives 2147483647. "-99999999999" is held at 2147483648, which negates to
        // INT_MIN.
        if (n > 0x7fffffffLL)
            n = 0x7fffffffLL + (neg ? 1 : 0);
    }
    if (!any)
        return 0;
    return int(neg ? -n : n);
}

bool IniFile::writeString(const QString& section, const QString& key, const QString& value)
{
    int s = findSection(section);
    const QString line = key + QLatin1Char('=') + value;
    if (s < 0) {
        // A blank line separates the new section from the content above it.
        if (!m_lines.isEmpty() && !m_lines.last().trimmed().isEmpty())
            m_lines << QString();
        m_lines << QLatin1Char('[') + section + QLatin1Char(']') << line;
    } else {
        int k = findKey(s, key);
        if (k >= 0)
            m_lines[k] = line;
        else
            m_lines.insert(sectionEnd(s), line);
    }
    m_dirty = true;
    // Inside a batch the change only stays in memory, marked dirty.
    return m_batch > 0 ? true : save();
}

bool IniFile::writeInteger(const QString& section, const QString& key, int value)
{
    return writeString(section, key, QString::number(value));
}

bool IniFile::eraseKey(const QString& section, const QString& key)
{
    int s = findSection(section);
    // A missing section or key counts as success: nothing is written.
    if (s < 0)
        return true;
    int k = findKey(s, key);
    if (k < 0)
        return true;
    m_lines.removeAt(k);
    m_dirty = true;
    return m_batch > 0 ? true : save();
}

bool IniFile::endBatch()
{
    // The count never goes below zero. A stray endBatch still saves pending changes.
    if (m_batch > 0)
        --m_batch;
    if (m_batch == 0 && m_dirty)
        return save();
    return true;
}

bool IniFile::save()
{
    QString text = m_lines.join(QLatin1String("\r\n")) + QLatin1String("\r\n");
    QString err;
    // On failure m_dirty stays set and the lines keep the edit, so a later save writes them out.
    if (!writeFileAtomic(m_path, text.toUtf8(), &err)) {
        m_lastError = err;
        return false;
    }
    m_dirty = false;
    m_lastError.clear();
    return true;
}

} // namespace kestrova
