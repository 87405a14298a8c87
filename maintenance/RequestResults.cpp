#include "maintenance/RequestResults.h"

#include "model/DocumentStore.h"

namespace kestrova {

namespace {

// The value of a key of a record (a member, or a "/..." path inside it);
// none when the record does not hold it.
std::optional<Json> heldValue(const Json& record, const std::string& key)
{
    if (!record.is_object() || key.empty())
        return std::nullopt;
    if (key[0] != '/') {
        if (const Json* v = jFind(record, key))
            return *v;
        return std::nullopt;
    }
    try {
        const Json::json_pointer at(key);
        if (record.contains(at))
            return record.at(at);
    } catch (const Json::exception&) {
    }
    return std::nullopt;
}

} // namespace

void TRequestResults::Register(const DocumentStore& store, PendingResult result)
{
    if (result.screenSrc.isEmpty() || result.values.empty())
        return;
    // What the record holds now: the confirmation writes a key only while it still does.
    const int s = store.indexOfScreen(result.screenSrc);
    const Json none;
    const Json& record = s >= 0 ? store.screen(s) : none;
    result.held.clear();
    for (const auto& kv : result.values)
        result.held.push_back(heldValue(record, kv.first));
    // One request per screen: what an earlier one left is stale.
    for (qsizetype i = m_waiting.size() - 1; i >= 0; --i)
        if (m_waiting[i].screenSrc == result.screenSrc)
            m_waiting.removeAt(i);
    m_waiting.push_back(std::move(result));
}

EditResult TRequestResults::Finish(DocumentStore& store, const QString& screenSrc, int commandId, uint8_t sendKind,
                                   bool confirmed)
{
    for (qsizetype i = 0; i < m_waiting.size(); ++i) {
        const PendingResult& w = m_waiting[i];
        if (w.screenSrc != screenSrc || w.commandId != commandId || w.sendKind != sendKind)
            continue;
        const PendingResult done = m_waiting.takeAt(i);
        if (!confirmed)
            return EditResult();
        const int s = store.indexOfScreen(done.screenSrc);
        if (s < 0)
            return EditResult();
        // A key edited while the request ran keeps the edit.
        const Json& record = store.screen(s);
        KeyValues unchanged;
        for (size_t k = 0; k < done.values.size(); ++k) {
            const std::optional<Json> then = k < done.held.size() ? done.held[k] : std::optional<Json>();
            if (heldValue(record, done.values[k].first) == then)
                unchanged.push_back(done.values[k]);
        }
        if (unchanged.empty())
            return EditResult();
        return store.Edit(EditTarget::Screen(s), unchanged);
    }
    return EditResult();
}

const PendingResult* TRequestResults::Waiting(const QString& screenSrc) const
{
    for (const PendingResult& w : m_waiting)
        if (w.screenSrc == screenSrc)
            return &w;
    return nullptr;
}

} // namespace kestrova
