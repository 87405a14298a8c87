#pragma once
// Tall tables as boards of results and timetables are written: hundreds of
// rows of short numbers in cells, scrolled on small zones. Tests and
// benchmarks of the renderings' cost share them.
#include <QByteArray>
#include <QString>

namespace kestrova::test {

// Results of a league: 944 rows of two bold scores ("2 - 3", "(4:5)") at
// 28 pt in orange (about 61 KB).
inline QByteArray ScoreTable()
{
    QByteArray html = "<html><body style=\"font-size:28pt;color:#ff8000\"><table>\n";
    for (int i = 0; i < 944; ++i)
        html += QStringLiteral("<tr><td align=\"right\"><b>%1 - %2</b></td><td><b>(%3:%4)</b></td></tr>\n")
                    .arg(i % 7)
                    .arg(i * 5 % 6)
                    .arg(i * 3 % 5)
                    .arg(i % 4)
                    .toUtf8();
    return html + "</table></body></html>\n";
}

// A timetable: 750 rows of a date and two times at 20 pt (about 42 KB).
inline QByteArray Timetable()
{
    QByteArray html = "<html><body style=\"font-size:20pt\"><table cellspacing=\"2\">\n";
    for (int i = 0; i < 750; ++i) {
        const int day = 1 + i / 24, minutes = (i * 37) % (24 * 60);
        html += QStringLiteral("<tr><td>%1.03.2016</td><td>%2:%3</td><td>%4:%5</td></tr>\n")
                    .arg(day % 28 + 1, 2, 10, QLatin1Char('0'))
                    .arg(minutes / 60, 2, 10, QLatin1Char('0'))
                    .arg(minutes % 60, 2, 10, QLatin1Char('0'))
                    .arg((minutes + 45) / 60 % 24, 2, 10, QLatin1Char('0'))
                    .arg((minutes + 45) % 60, 2, 10, QLatin1Char('0'))
                    .toUtf8();
    }
    return html + "</table></body></html>\n";
}

// Each board scrolled on the zone it is shown on: its width, height and
// colour planes.
struct TableBoard {
    const char* what;
    QByteArray (*file)();
    int width, height, planes;
};
inline const TableBoard kTableBoards[] = {
    {"944 rows of scores at 28 pt on 16 x 8, two planes", ScoreTable, 16, 8, 2},
    {"750 rows of dates and times at 20 pt on 24 x 8, three planes", Timetable, 24, 8, 3},
};

} // namespace kestrova::test
