import QtQuick
import QtTest
import Tafelo.Kit

Item {
    id: root
    width: 400
    height: 400

    Component {
        id: wrapped

        AnimateOnPageLoad {
            property alias infoLoop: animation.loop
            property alias infoReverse: animation.reverse

            info: AnimationInfo {
                id: animation
                VisibilityEffect {
                    duration: 20
                }
                FadeEffect {
                    duration: 40
                    begin: 0
                    end: 1
                }
                MoveEffect {
                    duration: 40
                    begin: Qt.point(0, 30)
                    end: Qt.point(0, 0)
                }
            }

            Rectangle {
                implicitWidth: 120
                implicitHeight: 80
                color: "red"
            }
        }
    }

    TestCase {
        name: "AnimateOnPageLoad"
        when: windowShown

        function test_beginValuesHoldFromTheStartAndTheSpaceIsKept() {
            const item = createTemporaryObject(wrapped, root);
            compare(item.opacity, 0);
            verify(item.visible);
            compare(item.implicitWidth, 120);
            compare(item.implicitHeight, 80);
            compare(item.content.width, 120);
        }

        function test_onceEndsAtTheEndValues() {
            const item = createTemporaryObject(wrapped, root);
            tryCompare(item, "opacity", 1);
            compare(item.frames.transform.m24, 0);
        }

        function test_reverseOnceEndsAtTheBeginValues() {
            const item = createTemporaryObject(wrapped, root, {infoReverse: true});
            let peak = 0;
            item.frames.framesChanged.connect(() => peak = Math.max(peak, item.frames.opacity));
            tryVerify(() => peak === 1);
            tryCompare(item, "opacity", 0);
            compare(item.frames.transform.m24, 30);
        }
    }
}
