'''ModemManager's manager object on the system bus, without modems: the test adds them.'''

BUS_NAME = 'org.freedesktop.ModemManager1'
MAIN_OBJ = '/org/freedesktop/ModemManager1'
MAIN_IFACE = 'org.freedesktop.ModemManager1'
SYSTEM_BUS = True
IS_OBJECT_MANAGER = True


def load(mock, _parameters):
    mock.AddProperties(MAIN_IFACE, {'Version': '1.20.4'})
