#pragma once
// The design surface: the screen panel (one pixel per LED, the program
// border in its picture), the design panel inside the border, the area
// panel that holds one image per zone of the shown program, the scratch
// bitmap the placeholders are drawn in, and the designer that edits the
// images. It knows nothing of documents: the main window's entry points
// (CreatScreenPanel, ShowFirstProject, ...) read the documents and tell it
// what to show.
#include "editor/surface/AreaImage.h"
#include "editor/surface/Designer.h"
#include "editor/surface/PanelImage.h"
#include "model/Json.h"

#include <QImage>
#include <QList>
#include <QObject>
#include <QPointer>

class QScrollArea;

namespace kestrova {

// The parts of a zone image's name "Image_<screen>_<program>_<zone>_<last>".
struct AreaImageName {
    bool valid = false;
    int screen = -1;
    int program = -1;
    int zone = -1;
};
QString MakeAreaImageName(int screen, int program, int zone, int last);
// The second, third and fourth fields of the name (the fifth is never read).
AreaImageName SplitAreaImageName(const QString& name);

class TDesignSurface : public QObject {
    Q_OBJECT
public:
    explicit TDesignSurface(QObject* parent = nullptr);

    // Builds the panels inside the scroll box and activates the designer.
    void create(QScrollArea* scrollBox);

    TPanelImage* ScreenPanel = nullptr;
    QWidget* DesignPanel = nullptr;
    TPanelImage* AreaPanel = nullptr;
    TDesigner* LMDDesigner = nullptr;
    QImage AreaScratchBitmap;

    // ---- placing the screen ----
    // The screen panel width x height, centred in the scroll box (at 0 where
    // it does not fit), the design panel at (border, border) inside it.
    void locate(int width, int height, int border);
    int border() const;
    void setBorderPicture(const QImage& picture);

    // ---- zone images ----
    const QList<TAreaImage*>& images() const { return m_images; }
    int imageCount() const { return int(m_images.size()); }
    TAreaImage* image(int zone) const;
    int indexOf(const QWidget* image) const;
    // The images for a program of count zones: surplus images are freed from
    // the last down, the others keep their place in the list, lose their
    // names (they are named afresh) and are stacked in list order, missing
    // ones are made above them.
    void prepareImages(int count);
    // Frees every image, from the last to the first.
    void clearImages();
    // A new image at position zone (the ones after it move up), or the image
    // at zone taken out and freed (the ones after it move down).
    TAreaImage* insertImage(int zone);
    void removeImage(int zone);
    void swapImages(int a, int b);

    // The zone's kind, place and size on the surface: Left = "Area_X" - d,
    // Top = "Area_Y" - d, with d the program's "Pro_Frame_DispWidth".
    static void place(TAreaImage* image, const Json& area, int frameWidth);
    // The placeholder: black, the zone's name (when withName) in small red
    // letters at (1, 1), drawn in the scratch bitmap and copied into the image.
    void drawPlaceholder(TAreaImage* image, const Json& area, bool withName);
    // The dotted white outline around the image's picture.
    static void drawOutline(TAreaImage* image);

    // The zone image last selected or drawn. It is held weakly: freeing the
    // image leaves none, never a dangling one.
    TAreaImage* selectedImage() const { return m_selected.data(); }
    void setSelectedImage(TAreaImage* image) { m_selected = image; }

private:
    QScrollArea* m_scrollBox = nullptr;
    QList<TAreaImage*> m_images;
    QPointer<TAreaImage> m_selected;
};

} // namespace kestrova
