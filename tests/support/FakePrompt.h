#pragma once
// A prompt that answers from queues and records what it was asked.
#include "editor/Prompt.h"

#include <QList>
#include <QStringList>

namespace kestrova::test {

class FakePrompt final : public Prompt {
public:
    FakePrompt() { setPrompt(this); }
    ~FakePrompt() override { setPrompt(nullptr); }

    QStringList messages;       // every text shown, in order
    QList<bool> confirmAnswers; // answers to confirm(); default true when empty
    QList<Answer> questionAnswers; // default Yes when empty
    QList<QString> inputAnswers;   // inputText values; cancelled when empty
    QStringList fileAnswers;       // openFileName/saveFileName answers; "" when empty
    QList<QStringList> multiFileAnswers;

    void message(QWidget*, const QString& text, Icon) override { messages << text; }
    bool confirm(QWidget*, const QString& text, Icon) override
    {
        messages << text;
        return confirmAnswers.isEmpty() ? true : confirmAnswers.takeFirst();
    }
    Answer question(QWidget*, const QString& text, bool) override
    {
        messages << text;
        return questionAnswers.isEmpty() ? Answer::Yes : questionAnswers.takeFirst();
    }
    bool inputText(QWidget*, const QString&, const QString& label, QString& value, bool) override
    {
        messages << label;
        if (inputAnswers.isEmpty())
            return false;
        value = inputAnswers.takeFirst();
        return true;
    }
    QString openFileName(QWidget*, const QString&, const QString&, const QString&) override
    {
        return fileAnswers.isEmpty() ? QString() : fileAnswers.takeFirst();
    }
    QStringList openFileNames(QWidget*, const QString&, const QString&, const QString&) override
    {
        return multiFileAnswers.isEmpty() ? QStringList() : multiFileAnswers.takeFirst();
    }
    QString saveFileName(QWidget*, const QString&, const QString&, const QString&) override
    {
        return fileAnswers.isEmpty() ? QString() : fileAnswers.takeFirst();
    }
};

} // namespace kestrova::test
