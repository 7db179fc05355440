<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en">
<context>
    <name>BatchRun</name>
    <message numerus="yes">
        <source>Still %n files left to convert.</source>
        <translation>
            <numerusform>Only %n file left to convert.</numerusform>
            <numerusform>Still %n files left to convert.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Conversion has finished. %n movies converted.</source>
        <translation>
            <numerusform>Conversion has finished. %n movie converted.</numerusform>
            <numerusform>Conversion has finished. %n movies converted.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n converted</source>
        <translation>
            <numerusform>%n converted</numerusform>
            <numerusform>%n converted</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n skipped</source>
        <translation>
            <numerusform>%n skipped</numerusform>
            <numerusform>%n skipped</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n failed</source>
        <translation>
            <numerusform>%n failed</numerusform>
            <numerusform>%n failed</numerusform>
        </translation>
    </message>
</context>
</TS>
