// The panels of the main window: the project tree on the left, the design
// surface above the property sheets on the right, and the status bar.
#include "editor/MainWindow.h"

#include "editor/sheets/PropertySheet.h"
#include "model/Translate.h"

#include <QCoreApplication>
#include <QFormLayout>
#include <QFrame>
#include <QGridLayout>
#include <QLabel>
#include <QMenu>
#include <QProgressBar>
#include <QPushButton>
#include <QScrollArea>
#include <QSplitter>
#include <QStackedWidget>
#include <QStatusBar>
#include <QVBoxLayout>

namespace kestrova {

namespace {

QLabel* heading(const QString& name)
{
    auto* l = new QLabel;
    l->setObjectName(name);
    QFont f = l->font();
    f.setBold(true);
    l->setFont(f);
    return l;
}

} // namespace

void TFrm_Main::createLayout()
{
    auto* splitter = new QSplitter(Qt::Horizontal, this);
    splitter->setObjectName(QStringLiteral("tntspltr_Main"));
    splitter->setChildrenCollapsible(false);

    // Left: the project tree.
    tntpnl_Left = new QWidget(splitter);
    tntpnl_Left->setObjectName(QStringLiteral("tntpnl_Left"));
    auto* left = new QVBoxLayout(tntpnl_Left);
    left->setContentsMargins(4, 4, 0, 4);
    left->setSpacing(2);
    auto* treeTitle = heading(QStringLiteral("tntlbl_Project"));
    left->addWidget(treeTitle);
    TntTree_Project = new TProjectTree(tntpnl_Left);
    left->addWidget(TntTree_Project);
    connect(TntTree_Project, &TProjectTree::nodeClicked, this, [this] { TntTree_ProjectClick(); });
    connect(TntTree_Project, &TProjectTree::keyReleased, this, [this] { TntTree_ProjectKeyUp(); });
    connect(TntTree_Project, &TProjectTree::popupRequested, this, [this](const QPoint& pos) {
        tntpmn_Project->popup(pos); // aboutToShow runs tntpmn_ProjectPopup
    });

    // Right: the design surface above the property sheets.
    auto* right = new QSplitter(Qt::Vertical, splitter);
    right->setObjectName(QStringLiteral("tntspltr_Right"));
    right->setChildrenCollapsible(false);

    TntScrollBox1 = new QScrollArea(right);
    TntScrollBox1->setObjectName(QStringLiteral("TntScrollBox1"));
    TntScrollBox1->setFrameShape(QFrame::NoFrame);
    TntScrollBox1->setWidgetResizable(true);
    TntScrollBox1->setContextMenuPolicy(Qt::CustomContextMenu);
    // The design area stands for the sign: left to right in every language
    // (what it holds inherits the direction).
    TntScrollBox1->setLayoutDirection(Qt::LeftToRight);
    connect(TntScrollBox1, &QWidget::customContextMenuRequested, this,
            [this](const QPoint& p) { tntpmn_Preview->popup(TntScrollBox1->mapToGlobal(p)); });

    Property_All = new QFrame(right);
    Property_All->setObjectName(QStringLiteral("Property_All"));
    static_cast<QFrame*>(Property_All)->setFrameShape(QFrame::StyledPanel);
    auto* props = new QVBoxLayout(Property_All);
    props->setContentsMargins(8, 6, 8, 6);
    tntlbl_Attirb_Name = heading(QStringLiteral("tntlbl_Attirb_Name"));
    props->addWidget(tntlbl_Attirb_Name);
    auto* line = new QFrame(Property_All);
    line->setFrameShape(QFrame::HLine);
    line->setFrameShadow(QFrame::Sunken);
    props->addWidget(line);
    PropertyPage = new QStackedWidget(Property_All);
    PropertyPage->setObjectName(QStringLiteral("PropertyPage"));
    // The sheets, one class each (editor/sheets/), at their page indices; the
    // zone sheets' position and size fields go at their top.
    createSheets();
    props->addWidget(PropertyPage, 1);
    createGeometryFields();
    tntbtn_LockProgram = new QPushButton(PropertyPage->widget(2));
    tntbtn_LockProgram->setObjectName(QStringLiteral("tntbtn_LockProgram"));
    tntbtn_LockProgram->hide();

    right->addWidget(TntScrollBox1);
    right->addWidget(Property_All);
    right->setStretchFactor(0, 3);
    right->setStretchFactor(1, 2);
    right->setSizes({380, 320});
    splitter->addWidget(tntpnl_Left);
    splitter->addWidget(right);
    splitter->setStretchFactor(0, 0);
    splitter->setStretchFactor(1, 1);
    splitter->setSizes({260, 1000});
    tntpnl_Left->setMinimumWidth(180);
    setCentralWidget(splitter);
}

void TFrm_Main::createStatusBar()
{
    QStatusBar* bar = statusBar();
    bar->setObjectName(QStringLiteral("rzstsbr_Main"));
    rzstspn_SendMessage = new QLabel(bar);
    rzstspn_SendMessage->setObjectName(QStringLiteral("rzstspn_SendMessage"));
    rzstspn_SendMessage->setMinimumWidth(320);
    rzprgrsbr_SendProgress = new QProgressBar(bar);
    rzprgrsbr_SendProgress->setObjectName(QStringLiteral("rzprgrsbr_SendProgress"));
    rzprgrsbr_SendProgress->setRange(0, 100);
    rzprgrsbr_SendProgress->setMaximumWidth(200);
    rzprgrsbr_SendProgress->hide();
    rzstspn_Server_Status = new QLabel(bar);
    rzstspn_Server_Status->setObjectName(QStringLiteral("rzstspn_Server_Status"));
    // Shown while a zone of the shown program previews a file that a bound
    // changed; the status texts of the sends do not overwrite it.
    rzstspn_BoundsCut = new QLabel(bar);
    rzstspn_BoundsCut->setObjectName(QStringLiteral("rzstspn_BoundsCut"));
    rzstspn_BoundsCut->setMaximumWidth(480);
    rzstspn_BoundsCut->hide();
    bar->addWidget(rzstspn_SendMessage, 1);
    bar->addWidget(rzprgrsbr_SendProgress);
    bar->addPermanentWidget(rzstspn_BoundsCut);
    bar->addPermanentWidget(rzstspn_Server_Status);
    rzstspn_ServerMode = new QLabel(bar);
    rzstspn_ServerMode->setObjectName(QStringLiteral("rzstspn_ServerMode"));
    bar->addPermanentWidget(rzstspn_ServerMode);
}

void TFrm_Main::retranslateLayout()
{
    if (auto* l = findChild<QLabel*>(QStringLiteral("tntlbl_Project")))
        l->setText(ktr("Project"));
    if (tntlbl_Attirb_Name && tntlbl_Attirb_Name->text().isEmpty())
        tntlbl_Attirb_Name->setText(ktr("Properties"));
    for (TZoneGeometryFields* fields : m_geometry)
        if (fields)
            fields->retranslate();
    for (auto* sheet : PropertyPage->findChildren<TPropertySheet*>(QString(), Qt::FindDirectChildrenOnly))
        sheet->retranslate();
}

} // namespace kestrova
