#include "maintenance/RequestResults.h"

#include "model/DocumentStore.h"

namespace kestrova {

void TRequestResults::Register(PendingResult result)
{
    if (result.screenSrc.isEmpty() || result.values.empty())
        return;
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
        return store.Edit(EditTarget::Screen(s), done.values);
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
