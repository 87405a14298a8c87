#pragma once
// The sharing dialog: lists the screens that may carry a program of the
// source screen (same controller, size and colour type) under their groups,
// all ticked; the operator unticks the screens that should not carry it and
// confirms with "Select".
#include "model/Json.h"

#include <QDialog>
#include <QString>

class QCheckBox;
class QLabel;
class QPushButton;
class QTreeWidget;
class QTreeWidgetItem;

namespace kestrova {

class TFrm_Main;
class TProjectTree;

// Ticks (state 5) or unticks (4) a node: 4 becomes 5, 5 becomes 4, any
// other state 0; the node's whole subtree takes the same state.
void ToggleTreeNodeCheck(QTreeWidgetItem* node);
// Every node of the tree gets state 5 when ticked, else 4.
void SetTreeNodesChecked(QTreeWidget* tree, bool ticked);
// After a click on the tree: toggles the current node when the click hit its tick box.
void ToggleClickedTreeNode(TProjectTree* tree);

class Ttntfrm_SharedProg_SelScreen : public QDialog {
    Q_OBJECT
public:
    explicit Ttntfrm_SharedProg_SelScreen(TFrm_Main* owner);

    // Inputs, set before the dialog is shown.
    int SourceScreen = -1;      // the screen the program is shared from
    int SourceProgram = -1;     // its position there
    QString ProgramIdName;      // its "Pro_idname"
    Json ProgramObject;         // a copy of the program
    // Text put before the dialog's own caption (the program name and "----").
    void setCaptionPrefix(const QString& prefix);

    void TntFormCreate();
    void TntFormShow();
    void Languageuse(int language);
    void LoadScreenTree();
    QTreeWidgetItem* AddGroupNode(QTreeWidget* tree, int parentGroupId, int imageIndex, int groupId,
                                  const QString& text);
    QTreeWidgetItem* AddScreenNode(QTreeWidget* tree, int parentGroupId, int imageIndex, int groupId,
                                   const QString& name, const QString& screenSrc);
    void tnttree_ScreenListClick();
    void tntchk_SelectAllClick();
    void tntbtn_OKClick();
    void tntbtn_CancelClick();
    static int FindShareScreen(const QString& screenSrc, const Json& shareList);

    // Controls (member names are their object names).
    QLabel* tntlbl_ScreenList = nullptr;
    TProjectTree* tnttree_ScreenList = nullptr;
    QCheckBox* tntchk_SelectAll = nullptr;
    QPushButton* tntbtn_OK = nullptr;
    QPushButton* tntbtn_Cancel = nullptr;

protected:
    void showEvent(QShowEvent* e) override;
    void changeEvent(QEvent* e) override;

private:
    void retranslateUi();

    TFrm_Main* m_main;
    QString m_captionPrefix;
};

} // namespace kestrova
