#include "editor/PreviewLayer.h"

namespace kestrova {

void PreviewLayer::createotherform(CopyDataSink* target) { m_otherTarget = target; }
void PreviewLayer::initotherfile() { m_otherInit = m_otherTarget != nullptr; }
void PreviewLayer::freeotherfile()
{
    m_otherInit = false;
    m_otherTarget = nullptr;
}
void PreviewLayer::createtxtfform(CopyDataSink* target) { m_txtfTarget = target; }
void PreviewLayer::inittxtffile() { m_txtfInit = m_txtfTarget != nullptr; }
void PreviewLayer::createtxtsform(CopyDataSink* target) { m_txtsTarget = target; }
void PreviewLayer::inittxtsfile() { m_txtsInit = m_txtsTarget != nullptr; }

} // namespace kestrova
