// The bridge library's JNI_OnLoad against a fake virtual machine. Registration happens once per
// process, so every test function runs in a process of its own (see CMakeLists.txt).

#include "fakejni.h"
#include "testsupport.h"

#include <QTest>

namespace
{
// Slash-separated names, the form JNI class lookup takes. The tests also rely on the order: the
// date picker is looked up and registered before the time picker.
const QByteArray kDatePicker = QByteArrayLiteral("org/ovo/velmora/dateandtime/DatePicker");
const QByteArray kTimePicker = QByteArrayLiteral("org/ovo/velmora/dateandtime/TimePicker");

using Natives = QList<FakeJni::Native>;
}

// Each test sets up one outcome of the first load and ends with verifySecondLoad, which shows that
// this outcome sticks for the process.
class JniOnLoadTest : public QObject
{
    Q_OBJECT

private:
    // A later load changes nothing and answers as the first one did.
    void verifySecondLoad(jint firstResult)
    {
        // This fake is left at its defaults, under which a first load succeeds. Getting JNI_ERR
        // from it therefore proves that the earlier failure was remembered and not tried again.
        FakeJni second;
        QCOMPARE(JNI_OnLoad(second.vm(), nullptr), firstResult);
        QCOMPARE(second.callCount(), 0);
    }

private Q_SLOTS:
    void init() { failOnUnexpectedWarnings(); }

    void registersOnce()
    {
        FakeJni jni;
        QCOMPARE(JNI_OnLoad(jni.vm(), nullptr), JNI_VERSION_1_4);

        QCOMPARE(jni.requestedVersions, QList<jint>{JNI_VERSION_1_4});
        QCOMPARE(jni.foundClasses, (QList<QByteArray>{kDatePicker, kTimePicker}));
        // QCOMPARE leaves the function on failure, so this size check keeps the at(0) and at(1)
        // calls below in range.
        QCOMPARE(jni.registrations.size(), 2);
        QCOMPARE(jni.registrations.at(0).className, kDatePicker);
        // The signatures must match the Java declarations: (III)V takes three ints and returns
        // nothing, ()V takes no arguments.
        QCOMPARE(jni.registrations.at(0).natives,
                 (Natives{{"dateSelected", "(III)V"}, {"cancelled", "()V"}}));
        QCOMPARE(jni.registrations.at(1).className, kTimePicker);
        QCOMPARE(jni.registrations.at(1).natives,
                 (Natives{{"timeSelected", "(II)V"}, {"cancelled", "()V"}}));
        for (const FakeJni::Registration &registration : std::as_const(jni.registrations)) {
            for (const FakeJni::Native &native : registration.natives)
                QVERIFY2(native.function, native.name.constData());
        }
        // The two cancel natives are different functions: each reports its own picker.
        QVERIFY(jni.registrations.at(0).natives.at(1).function != jni.registrations.at(1).natives.at(1).function);
        // Class references are local and given back.
        QCOMPARE(jni.deletedClasses, (QList<QByteArray>{kDatePicker, kTimePicker}));

        verifySecondLoad(JNI_VERSION_1_4);
    }

    void environmentMissing()
    {
        FakeJni jni;
        jni.getEnvResult = JNI_EDETACHED;
        // The expected warning has to be announced before the load that prints it. The test also
        // fails if the warning never comes.
        QTest::ignoreMessage(QtWarningMsg, "Failed to get JNI environment.");
        QCOMPARE(JNI_OnLoad(jni.vm(), nullptr), JNI_ERR);
        QCOMPARE(jni.foundClasses, QList<QByteArray>{});

        verifySecondLoad(JNI_ERR);
    }

    void datePickerMissing()
    {
        FakeJni jni;
        jni.missingClasses = {kDatePicker};
        QTest::ignoreMessage(QtWarningMsg, "Failed to register native functions.");
        QCOMPARE(JNI_OnLoad(jni.vm(), nullptr), JNI_ERR);
        // The time picker is not even looked up once the date picker is missing.
        QCOMPARE(jni.foundClasses, QList<QByteArray>{kDatePicker});
        QCOMPARE(jni.registrations.size(), 0);

        verifySecondLoad(JNI_ERR);
    }

    void timePickerMissing()
    {
        FakeJni jni;
        jni.missingClasses = {kTimePicker};
        QTest::ignoreMessage(QtWarningMsg, "Failed to register native functions.");
        QCOMPARE(JNI_OnLoad(jni.vm(), nullptr), JNI_ERR);
        QCOMPARE(jni.foundClasses, (QList<QByteArray>{kDatePicker, kTimePicker}));
        // The date picker was already registered when the second lookup failed. That registration
        // stays on record although the load as a whole answers JNI_ERR.
        QCOMPARE(jni.registrations.size(), 1);

        verifySecondLoad(JNI_ERR);
    }

    void registrationRefused()
    {
        FakeJni jni;
        jni.registerNativesResult = JNI_ERR;
        QTest::ignoreMessage(QtWarningMsg, "Failed to register native functions.");
        QCOMPARE(JNI_OnLoad(jni.vm(), nullptr), JNI_ERR);
        // The first refusal ends the registration.
        QCOMPARE(jni.registrations.size(), 1);
        // The class reference is released on the failure path too, and no second class was
        // reached.
        QCOMPARE(jni.deletedClasses, QList<QByteArray>{kDatePicker});

        verifySecondLoad(JNI_ERR);
    }
};

QTEST_GUILESS_MAIN(JniOnLoadTest)
#include "tst_jnionload.moc"
