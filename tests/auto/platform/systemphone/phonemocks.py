#!/usr/bin/python3
'''The phone's system services, mocked on a private system bus for one test run.

Prints "phonemocks: ADDRESS" with the bus address, then reads one command a line from stdin
and answers "phonemocks: ok" or "phonemocks: error TEXT" (other lines on stdout are not its own). Values are Python expressions over the dbus module (dbus.Double(5.0), ...).

  start SERVICE | stop SERVICE       upower, ofono, modemmanager (no modem), networkmanager, timedated,
                                      sensors (iio-sensor-proxy with a compass heading north),
                                      sensors-nocompass (one without a compass)
  silent SERVICE                      the service's name on the bus, answering none of its calls
  set SERVICE PATH INTERFACE NAME VALUE      Properties.Set (emits PropertiesChanged)
  modem INTERFACE NAME VALUE          SetProperty on oFono's modem (emits PropertyChanged)
  emit SERVICE PATH INTERFACE SIGNAL SIGNATURE ARGS   a signal with a list of arguments
  call SERVICE PATH INTERFACE METHOD ARGS              a method with a list of arguments
  mmmodem                             ModemManager's modem, registered at home on "mm.tel", with its SIM
  mmremove                            the modem gone
  wifi NAME                           an activated Wi-Fi connection (NAME "-": none), on a path of
                                      its own as NetworkManager gives each activation
  ap COUNT                            COUNT changes of an access point's signal strength
  activeflood COUNT                   COUNT changes of the active connections, alternating none
                                      and the last Wi-Fi connection, ending with it
  flood COUNT SERVICE PATH INTERFACE NAME VALUE,VALUE  COUNT sets, alternating the values
'''

import os
import shlex
import subprocess
import sys

import dbus
import dbusmock
from dbusmock import DBusTestCase

TEMPLATES = {
    'upower': ('upower', 'org.freedesktop.UPower'),
    'ofono': ('ofono', 'org.ofono'),
    'modemmanager': (os.path.join(os.path.dirname(os.path.abspath(__file__)), 'modemmanager.py'),
                     'org.freedesktop.ModemManager1'),
    'networkmanager': ('networkmanager', 'org.freedesktop.NetworkManager'),
    'timedated': ('timedated', 'org.freedesktop.timedate1'),
    'sensors': ('iio-sensors-proxy', 'net.hadess.SensorProxy'),
    'sensors-nocompass': ('iio-sensors-proxy', 'net.hadess.SensorProxy'),
}
PARAMETERS = {
    'timedated': {'Timezone': 'Asia/Dubai'},
    'sensors': {'has_compass': True, 'compass_heading': 0.0},
}
MODEM = '/ril_0'
MM = '/org/freedesktop/ModemManager1'
MM_MODEM = MM + '/Modem/0'
MM_SIM = MM + '/SIM/0'
NM = '/org/freedesktop/NetworkManager'
ACTIVE = '/org/freedesktop/NetworkManager/ActiveConnection/'
ACCESS_POINT = '/org/freedesktop/NetworkManager/AccessPoint/test'


class Mocks:
    def __init__(self):
        self.servers = {}
        self.activations = 0
        self.active = None

    def bus(self):
        return dbus.SystemBus()

    def proxy(self, service, path):
        return self.bus().get_object(TEMPLATES[service][1], path)

    def start(self, service):
        if service in self.servers:
            return
        template, _ = TEMPLATES[service]
        process, _ = DBusTestCase.spawn_server_template(template, PARAMETERS.get(service, {}),
                                                        stdout=subprocess.DEVNULL)
        self.servers[service] = process

    def silent(self, service):
        if service in self.servers:
            self.stop(service)
        name = TEMPLATES[service][1]
        process = DBusTestCase.spawn_server(name, '/', name + '.Manager', system_bus=True, stdout=subprocess.DEVNULL)
        self.servers[service] = process

    def stop(self, service):
        process = self.servers.pop(service)
        process.terminate()
        process.wait()

    def stop_all(self):
        for service in list(self.servers):
            self.stop(service)

    def set(self, service, path, interface, name, value):
        self.proxy(service, path).Set(interface, name, value, dbus_interface=dbus.PROPERTIES_IFACE)

    def handle(self, words):
        command = words[0]
        if command == 'start':
            self.start(words[1])
        elif command == 'stop':
            self.stop(words[1])
        elif command == 'silent':
            self.silent(words[1])
        elif command == 'set':
            self.set(words[1], words[2], words[3], words[4], eval(words[5]))
        elif command == 'modem':
            self.proxy('ofono', MODEM).SetProperty(words[2], eval(words[3]), dbus_interface=words[1])
        elif command == 'emit':
            self.proxy(words[1], words[2]).EmitSignal(words[3], words[4], words[5], eval(words[6]),
                                                       dbus_interface=dbusmock.MOCK_IFACE)
        elif command == 'call':
            method = self.proxy(words[1], words[2]).get_dbus_method(words[4], words[3])
            method(*eval(words[5]))
        elif command == 'mmmodem':
            manager = self.proxy('modemmanager', MM)
            manager.AddObject(MM_SIM, 'org.freedesktop.ModemManager1.Sim', {'OperatorName': 'mm sim'},
                              dbus.Array([], signature='(ssss)'), dbus_interface=dbusmock.MOCK_IFACE)
            interfaces = {
                'org.freedesktop.ModemManager1.Modem': {
                    'State': dbus.Int32(8), 'StateFailedReason': dbus.UInt32(0), 'PowerState': dbus.UInt32(3),
                    'UnlockRequired': dbus.UInt32(1), 'Sim': dbus.ObjectPath(MM_SIM),
                    'SignalQuality': dbus.Struct((dbus.UInt32(80), True), signature='ub'),
                },
                'org.freedesktop.ModemManager1.Modem.Modem3gpp': {
                    'RegistrationState': dbus.UInt32(1), 'OperatorName': 'mm.tel', 'OperatorCode': '42402',
                },
                'org.freedesktop.ModemManager1.Modem.Messaging': {'Messages': dbus.Array([], signature='o')},
            }
            for interface, properties in interfaces.items():
                if interface == 'org.freedesktop.ModemManager1.Modem':
                    manager.AddObject(MM_MODEM, interface, properties, dbus.Array([], signature='(ssss)'),
                                      dbus_interface=dbusmock.MOCK_IFACE)
                else:
                    self.proxy('modemmanager', MM_MODEM).AddProperties(interface, properties,
                                                                       dbus_interface=dbusmock.MOCK_IFACE)
            manager.EmitSignal('org.freedesktop.DBus.ObjectManager', 'InterfacesAdded', 'oa{sa{sv}}',
                               [dbus.ObjectPath(MM_MODEM),
                                dbus.Dictionary({name: dbus.Dictionary(properties, signature='sv')
                                                 for name, properties in interfaces.items()}, signature='sa{sv}')],
                               dbus_interface=dbusmock.MOCK_IFACE)
        elif command == 'mmremove':
            self.proxy('modemmanager', MM).RemoveObject(MM_MODEM, dbus_interface=dbusmock.MOCK_IFACE)
            self.proxy('modemmanager', MM).EmitSignal(
                'org.freedesktop.DBus.ObjectManager', 'InterfacesRemoved', 'oas',
                [dbus.ObjectPath(MM_MODEM), ['org.freedesktop.ModemManager1.Modem']],
                dbus_interface=dbusmock.MOCK_IFACE)
        elif command == 'wifi':
            manager = self.proxy('networkmanager', NM)
            if words[1] == '-':
                paths = dbus.Array([], signature='o')
            else:
                mock = self.proxy('networkmanager', NM)
                self.activations += 1
                self.active = ACTIVE + str(self.activations)
                mock.AddObject(self.active, 'org.freedesktop.NetworkManager.Connection.Active',
                               {'Type': '802-11-wireless', 'Id': words[1], 'State': dbus.UInt32(2)},
                               dbus.Array([], signature='(ssss)'), dbus_interface=dbusmock.MOCK_IFACE)
                paths = dbus.Array([dbus.ObjectPath(self.active)], signature='o')
            manager.Set('org.freedesktop.NetworkManager', 'ActiveConnections', paths,
                        dbus_interface=dbus.PROPERTIES_IFACE)
        elif command == 'ap':
            mock = self.proxy('networkmanager', NM)
            try:
                mock.AddObject(ACCESS_POINT, 'org.freedesktop.NetworkManager.AccessPoint',
                               {'Strength': dbus.Byte(50)}, dbus.Array([], signature='(ssss)'),
                               dbus_interface=dbusmock.MOCK_IFACE)
            except dbus.exceptions.DBusException:
                pass
            point = self.proxy('networkmanager', ACCESS_POINT)
            for i in range(int(words[1])):
                point.Set('org.freedesktop.NetworkManager.AccessPoint', 'Strength', dbus.Byte(40 + i % 20),
                          dbus_interface=dbus.PROPERTIES_IFACE)
        elif command == 'activeflood':
            manager = self.proxy('networkmanager', NM)
            last = dbus.Array([dbus.ObjectPath(self.active)] if self.active else [], signature='o')
            count = int(words[1])
            for i in range(count):
                paths = last if (count - i) % 2 == 1 else dbus.Array([], signature='o')
                manager.Set('org.freedesktop.NetworkManager', 'ActiveConnections', paths,
                            dbus_interface=dbus.PROPERTIES_IFACE)
        elif command == 'flood':
            values = [eval(text) for text in words[6].split(',')]
            proxy = self.proxy(words[2], words[3])
            for i in range(int(words[1])):
                proxy.Set(words[4], words[5], values[i % len(values)], dbus_interface=dbus.PROPERTIES_IFACE)
        else:
            raise ValueError('unknown command ' + command)


def main():
    DBusTestCase.start_system_bus()
    print('phonemocks:', os.environ['DBUS_SYSTEM_BUS_ADDRESS'], flush=True)
    mocks = Mocks()
    try:
        for line in sys.stdin:
            words = shlex.split(line)
            if not words:
                continue
            try:
                mocks.handle(words)
                print('phonemocks: ok', flush=True)
            except Exception as error:  # pylint: disable=broad-except
                print('phonemocks: error', str(error).replace('\n', ' '), flush=True)
    finally:
        mocks.stop_all()
        DBusTestCase.tearDownClass()


if __name__ == '__main__':
    main()
