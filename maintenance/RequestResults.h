#pragma once
// Results tied to the request that asked for them.
//
// Some requests change a screen's record once the controller has taken
// them: a new controller password, a scan setting, a start logo shown at
// another size than stored, a lock state. Whoever starts such a request
// registers, once StartSend has taken it, what the record is to hold: the
// screen by its "Screen_src", the CommandId and SendKind of the request and
// the keys with their values. The send-status handler, which sees the end
// of every request and lives as long as the main window, finishes it: a
// confirmed request writes its keys through the document store's edit path
// into the screen that now has that "Screen_src" (wherever it stands in the
// list, whether or not the dialog that asked is still open); a refused or
// failed one writes nothing. An end for which nothing waits changes nothing.
//
// An edit made while the request ran stands: registering notes what the
// record held of each key, and the confirmation writes only the keys that
// still hold it. A key the operator changed meanwhile (a slider moved while
// the controller had not answered yet) keeps the operator's value.
//
// A screen runs one request at a time, so at most one result waits per
// screen: registering replaces what an earlier request of the screen left.
// Passwords pass through here like any value; nothing here logs or shows.
#include "model/DocumentEdit.h"
#include "model/Json.h"

#include <QList>
#include <QString>

#include <cstdint>
#include <optional>
#include <vector>

namespace kestrova {

class DocumentStore;

struct PendingResult {
    PendingResult() = default;
    PendingResult(QString src, int command, uint8_t kind, KeyValues keys, QString requestCaption = QString())
        : screenSrc(std::move(src)), commandId(command), sendKind(kind), values(std::move(keys)),
          caption(std::move(requestCaption))
    {
    }

    QString screenSrc;      // the screen that was asked
    int commandId = 0;      // what was asked
    uint8_t sendKind = 255;
    KeyValues values;       // written into the screen's record on confirmation
    QString caption;        // the request's caption (translated), for the operator
    // What the record held of each key of values when the request was
    // registered (no value: the record did not hold the key). Filled by
    // Register.
    std::vector<std::optional<Json>> held;
};

class TRequestResults {
public:
    // A request has started: its result waits for its end, with what the
    // screen's record in store holds of its keys now. A result without a
    // screen or without keys is not kept.
    void Register(const DocumentStore& store, PendingResult result);
    // A request of the screen ended. When a result of that request waits it
    // is taken; confirmed, its keys are written into the screen found by its
    // "Screen_src" (nothing when that screen is gone), each only when the
    // record still holds what it held at Register. The result of the edit,
    // not applied when nothing was written.
    EditResult Finish(DocumentStore& store, const QString& screenSrc, int commandId, uint8_t sendKind,
                      bool confirmed);

    // What waits for a screen (null when nothing does); valid until the next call.
    const PendingResult* Waiting(const QString& screenSrc) const;
    int count() const { return int(m_waiting.size()); }

private:
    QList<PendingResult> m_waiting;
};

} // namespace kestrova
