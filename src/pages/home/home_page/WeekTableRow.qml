import QtQuick
import Tafelo.Pages

// One row of the week table: the cells of Monday to Friday.
Row {
    id: tableRow

    required property var modelData
    required property int index
    readonly property real cellWidth: (width - 4 * spacing) / 5

    signal cellTapped(int row, int column, point centre)

    height: 80
    spacing: 5

    LandscapeLessonWidget {
        width: tableRow.cellWidth
        height: 80
        look: tableRow.modelData[0] || ({ "shown": false })
        onTapped: centre => tableRow.cellTapped(tableRow.index, 0, centre)
    }
    LandscapeLessonWidget {
        width: tableRow.cellWidth
        height: 80
        look: tableRow.modelData[1] || ({ "shown": false })
        onTapped: centre => tableRow.cellTapped(tableRow.index, 1, centre)
    }
    LandscapeLessonWidget {
        width: tableRow.cellWidth
        height: 80
        look: tableRow.modelData[2] || ({ "shown": false })
        onTapped: centre => tableRow.cellTapped(tableRow.index, 2, centre)
    }
    LandscapeLessonWidget {
        width: tableRow.cellWidth
        height: 80
        look: tableRow.modelData[3] || ({ "shown": false })
        onTapped: centre => tableRow.cellTapped(tableRow.index, 3, centre)
    }
    LandscapeLessonWidget {
        width: tableRow.cellWidth
        height: 80
        look: tableRow.modelData[4] || ({ "shown": false })
        onTapped: centre => tableRow.cellTapped(tableRow.index, 4, centre)
    }
}
