#pragma once
// Ini files read and written the way the classic profile-string calls do:
// integer and text keys with defaults, case-insensitive section and key
// names, a new key appended at the end of its section, a new section at the
// end of the file, every other line kept as it was. Each write goes to disk
// at once (atomically).
#include <QString>
#include <QStringList>

namespace kestrova {

class IniFile {
public:
    explicit IniFile(const QString& path);

    const QString& path() const { return m_path; }
    bool exists() const;
    // Reads the file again from disk (constructor does it once).
    void reload();

    QString readString(const QString& section, const QString& key, const QString& def = QString()) const;
    // Leading decimal integer of the value (optional sign); 0 when the value
    // holds none; def when the key is missing.
    int readInteger(const QString& section, const QString& key, int def = 0) const;
    bool hasKey(const QString& section, const QString& key) const;
    QStringList sectionKeys(const QString& section) const;

    // Write a key; returns false (and sets lastError) when the file could not be written.
    bool writeString(const QString& section, const QString& key, const QString& value);
    bool writeInteger(const QString& section, const QString& key, int value);
    bool eraseKey(const QString& section, const QString& key);

    // Several writes in one go: writes are kept in memory until endBatch().
    void beginBatch() { ++m_batch; }
    bool endBatch();

    const QString& lastError() const { return m_lastError; }
    const QStringList& lines() const { return m_lines; }

private:
    int findSection(const QString& section) const;       // line index of "[section]" or -1
    int findKey(int sectionLine, const QString& key) const; // line index or -1
    int sectionEnd(int sectionLine) const;                // index after the last key/content line
    bool save();

    QString m_path;
    QStringList m_lines;
    QString m_lastError;
    int m_batch = 0;
    bool m_dirty = false;
};

} // namespace kestrova
