// The frame receiver on streams cut anywhere, and the wire bytes of every frame we send.
#include "link/envelope.h"
#include "link/framereceiver.h"

#include <QTest>

#include <vector>

using namespace hp;

namespace {

// Feeds hand-made byte streams to a FrameReceiver and checks which frames its callback delivers,
// then checks the frame builders against literal bytes. run() pushes a list of reads through one
// new receiver and returns the frames, with a note on the buffer behind each. The slots ending in
// _data fill table rows, and Qt Test calls the slot of the same name once per row. No receiver
// outlives a row or a call to run().
QByteArray bytes(std::initializer_list<int> values)
{
    QByteArray out;
    for (int v : values)
        out.append(char(v));
    return out;
}

// A menu-like screen frame with a recognisable body.
QByteArray screen(char code, int bodyLength, int fill)
{
    // The frame is bodyLength + 4 bytes long, so screen('2', 81, 'a') gives 3 + 81 + 1 = 85 bytes.
    QByteArray f = bytes({250, 'R', code});
    f.append(QByteArray(bodyLength, char(fill)));
    f.append(char(251));
    return f;
}

struct Collected {
    std::vector<QByteArray> frames;
    std::vector<bool> bufferClean; // zeroes behind the end byte
};

Collected run(const QList<QByteArray> &reads)
{
    Collected c;
    FrameReceiver rx([&c](const ReceivedFrame &f) {
        QVERIFY(f.start_index == 0);
        QByteArray frame;
        // end_index is the place of the 251 itself, so <= copies it too: a four-byte frame has
        // end_index 3.
        for (int k = 0; k <= f.end_index; ++k)
            frame.append(char(f.Rxarray[std::size_t(k)]));
        bool clean = true;
        // A byte left over from a longer earlier frame would show up here, between the end byte
        // and RxSize.
        for (int k = f.end_index + 1; k < RxSize; ++k)
            clean = clean && f.Rxarray[std::size_t(k)] == 0;
        c.frames.push_back(frame);
        c.bufferClean.push_back(clean);
    });
    // One receiver takes the reads in turn, so a frame may span them. The callback must run inside
    // feed(), since c is returned straight after.
    for (const QByteArray &r : reads)
        rx.feed(r);
    return c;
}

} // namespace

class TestLink : public QObject
{
    Q_OBJECT

private slots:
    void receiverStreams_data()
    {
        QTest::addColumn<QList<QByteArray>>("reads");
        QTest::addColumn<QList<QByteArray>>("expected");

        const QByteArray menu = screen('2', 81, 'a');
        const QByteArray status = screen('A', 100, 'b');
        const QByteArray small = bytes({250, 'R', '1', 251});

        QTest::newRow("one frame") << QList<QByteArray>{menu} << QList<QByteArray>{menu};
        QTest::newRow("same frame twice") << QList<QByteArray>{menu, menu}
                                          << QList<QByteArray>{menu, menu};
        QTest::newRow("two frames in one read")
            << QList<QByteArray>{menu + status} << QList<QByteArray>{menu, status};
        QTest::newRow("garbage before, between, after")
            << QList<QByteArray>{bytes({1, 2, 'R', 0}) + menu + bytes({7, 255, 0}) + small
                                 + bytes({9, 9})}
            << QList<QByteArray>{menu, small};
        QTest::newRow("stray end bytes outside frames")
            << QList<QByteArray>{bytes({251, 251}) + small + bytes({251})}
            << QList<QByteArray>{small};
        // The second 250 throws away the five bytes gathered so far; only 250 R 1 251 comes out.
        QTest::newRow("250 inside a body restarts")
            << QList<QByteArray>{bytes({250, 'R', '2', 1, 2, 250, 'R', '1', 251})}
            << QList<QByteArray>{small};
        QTest::newRow("251 inside a body ends it")
            << QList<QByteArray>{bytes({250, 'R', '5', 3, 251, 4, 251})}
            << QList<QByteArray>{bytes({250, 'R', '5', 3, 251})};
        // 3 + 250 + 1 = 254 bytes. Nothing of it may be delivered, not even a shortened frame at
        // its 251.
        QByteArray tooLong = bytes({250, 'R', '2'});
        tooLong.append(QByteArray(250, 'x'));
        tooLong.append(char(251));
        QTest::newRow("over-long frame then a good one")
            << QList<QByteArray>{tooLong, menu} << QList<QByteArray>{menu};
        // 3 + 196 + 1 = 200 bytes, the longest frame accepted; the next row adds one body byte and
        // is dropped.
        QByteArray longest = bytes({250, 'R', '2'});
        longest.append(QByteArray(196, 'y'));
        longest.append(char(251));
        QTest::newRow("200 bytes fit") << QList<QByteArray>{longest} << QList<QByteArray>{longest};
        QByteArray oneTooMany = bytes({250, 'R', '2'});
        oneTooMany.append(QByteArray(197, 'y'));
        oneTooMany.append(char(251));
        QTest::newRow("201 bytes do not")
            << QList<QByteArray>{oneTooMany, small} << QList<QByteArray>{small};
        // An empty read in the middle of a frame must leave the ten bytes already held in place.
        QTest::newRow("empty reads")
            << QList<QByteArray>{{}, menu.left(10), {}, menu.mid(10), {}}
            << QList<QByteArray>{menu};
    }

    void receiverStreams()
    {
        QFETCH(QList<QByteArray>, reads);
        QFETCH(QList<QByteArray>, expected);
        const Collected c = run(reads);
        QCOMPARE(QList<QByteArray>(c.frames.begin(), c.frames.end()), expected);
        for (bool clean : c.bufferClean)
            QVERIFY(clean);
    }

    // Every cut position, and a frame spread one byte per read, after a frame that filled more
    // of the buffer (its bytes must not leak into the next one).
    void receiverSplitAnywhere()
    {
        // 124 bytes against 85 for the next frame, so leaked 'c' bytes would sit at indexes 85 to
        // 123.
        const QByteArray first = screen('A', 120, 'c');
        const QByteArray frame = screen('2', 81, 'd');
        const QByteArray stream = first + frame;
        for (int cut = 0; cut <= stream.size(); ++cut) {
            const Collected c = run({stream.left(cut), stream.mid(cut)});
            QCOMPARE(int(c.frames.size()), 2);
            QCOMPARE(c.frames[0], first);
            QCOMPARE(c.frames[1], frame);
            QVERIFY(c.bufferClean[1]);
        }
        QList<QByteArray> single;
        for (char b : stream)
            single << QByteArray(1, b);
        const Collected c = run(single);
        QCOMPARE(int(c.frames.size()), 2);
        QCOMPARE(c.frames[1], frame);
    }

    // Random bytes: nothing is read outside the buffer, and the next good frame still comes.
    void receiverSurvivesNoise()
    {
        // A fixed seed gives the same noise on every run, so a failure can be repeated. The
        // unsigned arithmetic wraps at 32 bits and the shift keeps the top byte, 0 to 255.
        quint32 seed = 12345;
        auto next = [&seed] { seed = seed * 1664525u + 1013904223u; return seed >> 24; };
        QByteArray noise;
        for (int n = 0; n < 20000; ++n)
            noise.append(char(next()));
        const QByteArray good = screen('3', 80, 'e');
        const Collected c = run({noise, bytes({7}), good});
        // Noise can form frames by chance, so just the last one is compared, and back() needs a
        // non-empty vector.
        QVERIFY(!c.frames.empty());
        QCOMPARE(c.frames.back(), good);
    }

    void dispatch_data()
    {
        QTest::addColumn<QByteArray>("frame");
        QTest::addColumn<int>("code"); // -1: dropped
        for (char code : {'1', '2', '3', '4', '5', '7', '8', '9', 'A'})
            QTest::addRow("screen %c", code) << bytes({250, 'R', code, 251}) << int(code);
        // 58 to 64 are the characters between '9' (57) and 'A' (65), which a plain range test from
        // '1' to 'A' would let through, as it would '6'.
        for (int code : {int('6'), 58, 59, 60, 61, 62, 63, 64, int('0'), int('B'), 0, 255})
            QTest::addRow("unknown code %d", code) << bytes({250, 'R', code, 251}) << -1;
        QTest::newRow("key frame type") << bytes({250, 'A', '2', 251}) << -1;
        QTest::newRow("data frame type") << bytes({250, 'B', '2', 251}) << -1;
        QTest::newRow("type is the end byte") << bytes({250, 251}) << -1;
    }

    void dispatch()
    {
        QFETCH(QByteArray, frame);
        QFETCH(int, code);
        // -2 means the callback never ran. The rows expecting -1 thus also require that the
        // receiver delivered the frame and that screenCodeOf() turned it down.
        int got = -2;
        FrameReceiver rx([&got](const ReceivedFrame &f) {
            const auto c = screenCodeOf(f);
            got = c ? int(*c) : -1;
        });
        rx.feed(frame);
        QCOMPARE(got, code);
    }

    void builders_data()
    {
        QTest::addColumn<QByteArray>("built");
        QTest::addColumn<QByteArray>("wire");
        QTest::newRow("up") << keyFrame(KeyCode::Up) << bytes({250, 65, 113, 251});
        QTest::newRow("down") << keyFrame(KeyCode::Down) << bytes({250, 65, 122, 251});
        QTest::newRow("left") << keyFrame(KeyCode::Left) << bytes({250, 65, 49, 251});
        QTest::newRow("right") << keyFrame(KeyCode::Right) << bytes({250, 65, 51, 251});
        QTest::newRow("select1") << keyFrame(KeyCode::Select1) << bytes({250, 65, 109, 251});
        QTest::newRow("select2") << keyFrame(KeyCode::Select2) << bytes({250, 65, 32, 251});
        QTest::newRow("select3") << keyFrame(KeyCode::Select3) << bytes({250, 65, 27, 251});
        QTest::newRow("cancel") << cancelFrame() << bytes({250, 66, 67, 251});
        QTest::newRow("coordinates")
            << coordinatesFrame(5, 35, 17, true, 5, 23, 28)
            << bytes({250, 66, 49, 5, 35, 17, 1, 5, 23, 28, 251});
        QTest::newRow("catalogue 4") << catalogue4Frame({0, 0, 0, 1})
                                     << bytes({250, 66, 50, 0, 0, 0, 1, 251});
        QTest::newRow("catalogue 3") << catalogue3Frame({1, 1, 0})
                                     << bytes({250, 66, 53, 1, 1, 0, 251});
        LocationValues site;
        // Eight letters and six spaces make the 14 name bytes, which puts the time zone code at
        // index 3 + 14 = 17.
        site.name = "Backyard      ";
        site.timeZoneCode = 246;
        site.longitudeEast = false;
        site.longitudeDegrees = 71;
        site.longitudeMinutes = 3;
        site.longitudeSeconds = 42;
        site.latitudeSouth = false;
        site.latitudeDegrees = 42;
        site.latitudeMinutes = 21;
        site.latitudeSeconds = 30;
        site.horizon = 15;
        QTest::newRow("location")
            << locationFrame(site)
            << bytes({250, 66, 51, 66, 97, 99, 107, 121, 97, 114, 100, 32, 32, 32, 32, 32, 32,
                      246, 0, 0, 71, 3, 42, 0, 0, 42, 21, 30, 15, 251});
        // Markers in a body travel as they are.
        site.timeZoneCode = 250;
        site.longitudeEast = true;
        site.latitudeSouth = true;
        QByteArray west3 = locationFrame(site);
        QCOMPARE(west3.size(), 30);
        // Eight bytes from index 17: time zone code, east flag, degrees as 0 and 71, minutes,
        // seconds, south flag, and the 0 before the latitude degrees.
        QTest::newRow("location with 250 in body")
            << west3.mid(17, 8) << bytes({250, 1, 0, 71, 3, 42, 1, 0});
        // The year goes high byte first: 7 * 256 + 232 = 2024.
        QTest::newRow("date and time") << dateTimeFrame(15, 3, 2024, 21, 30, 5)
                                       << bytes({250, 66, 52, 15, 3, 7, 232, 21, 30, 5, 251});
        // 2042 is 7 * 256 + 250, so its low byte equals the start marker and is sent unchanged;
        // mid(5, 2) cuts out the year.
        QTest::newRow("year 2042") << dateTimeFrame(1, 1, 2042, 0, 0, 0).mid(5, 2)
                                   << bytes({7, 250});
    }

    void builders()
    {
        QFETCH(QByteArray, built);
        QFETCH(QByteArray, wire);
        QCOMPARE(built, wire);
    }
};

// No application object is made: receiver and builders are called directly and nothing here waits
// for an event loop.
QTEST_APPLESS_MAIN(TestLink)
#include "tst_link.moc"
