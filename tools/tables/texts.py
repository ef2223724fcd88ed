"""The interface texts of the game, in the twelve interface languages.

Every entry is (english, spanish, simplified Chinese, traditional Chinese, japanese, french, german, italian,
dutch, russian, arabic, korean): the column order of the language table. A placeholder such as {0} is filled
by the code that shows the text and must appear in every language.
"""

import texts_ui  # noqa: E402
import texts_ui2  # noqa: E402

# The world names, text ids 10001..10053.
WORLD_NAMES = [
    ("Neon Dawn", "Amanecer de neón", "霓虹黎明", "霓虹黎明", "ネオンの夜明け", "Aube néon", "Neon-Morgen", "Alba al neon", "Neondageraad", "Неоновый рассвет", "فجر النيون", "네온 새벽"),
    ("Crystal Road", "Camino de cristal", "水晶之路", "水晶之路", "クリスタルロード", "Route de cristal", "Kristallstraße", "Strada di cristallo", "Kristalweg", "Хрустальная дорога", "طريق الكريستال", "크리스털 로드"),
    ("Desert Wind", "Viento del desierto", "沙漠之风", "沙漠之風", "砂漠の風", "Vent du désert", "Wüstenwind", "Vento del deserto", "Woestijnwind", "Ветер пустыни", "رياح الصحراء", "사막의 바람"),
    ("Frozen Peaks", "Picos helados", "冰封山峰", "冰封山峰", "凍てつく峰", "Pics gelés", "Eisgipfel", "Vette ghiacciate", "Bevroren toppen", "Ледяные пики", "القمم المتجمدة", "얼어붙은 봉우리"),
    ("Jungle Drums", "Tambores de la selva", "丛林鼓声", "叢林鼓聲", "ジャングルドラム", "Tambours de la jungle", "Dschungeltrommeln", "Tamburi della giungla", "Jungletrommels", "Барабаны джунглей", "طبول الغابة", "정글 드럼"),
    ("Ocean Pulse", "Pulso del océano", "海洋脉动", "海洋脈動", "海の鼓動", "Pouls de l'océan", "Ozeanpuls", "Battito dell'oceano", "Oceaanpuls", "Пульс океана", "نبض المحيط", "바다의 맥박"),
    ("Lava Run", "Carrera de lava", "熔岩奔跑", "熔岩奔跑", "溶岩ラン", "Course de lave", "Lavalauf", "Corsa di lava", "Lavaloop", "Лавовый бег", "جري الحمم", "용암 질주"),
    ("Sky Garden", "Jardín del cielo", "天空花园", "天空花園", "空の庭園", "Jardin céleste", "Himmelsgarten", "Giardino del cielo", "Hemeltuin", "Небесный сад", "حديقة السماء", "하늘 정원"),
    ("Midnight City", "Ciudad de medianoche", "午夜城市", "午夜城市", "真夜中の街", "Ville de minuit", "Mitternachtsstadt", "Città di mezzanotte", "Middernachtstad", "Полночный город", "مدينة منتصف الليل", "한밤의 도시"),
    ("Candy Land", "Tierra de caramelo", "糖果乐园", "糖果樂園", "キャンディランド", "Pays des bonbons", "Süßigkeitenland", "Terra dei dolci", "Snoepland", "Страна сладостей", "أرض الحلوى", "캔디 랜드"),
    # World 11's name also captions the level-set tab of the home screen, whose set it opens.
    ("Halloween", "Halloween", "万圣节", "萬聖節", "ハロウィン", "Halloween", "Halloween", "Halloween", "Halloween", "Хэллоуин", "الهالوين", "할로윈"),
    ("Golden Temple", "Templo dorado", "黄金神殿", "黃金神殿", "黄金の神殿", "Temple d'or", "Goldener Tempel", "Tempio d'oro", "Gouden tempel", "Золотой храм", "المعبد الذهبي", "황금 사원"),
    ("Pixel Storm", "Tormenta de píxeles", "像素风暴", "像素風暴", "ピクセルストーム", "Tempête de pixels", "Pixelsturm", "Tempesta di pixel", "Pixelstorm", "Пиксельный шторм", "عاصفة البكسل", "픽셀 폭풍"),
    ("Moonlight Lake", "Lago de luz de luna", "月光湖", "月光湖", "月光の湖", "Lac au clair de lune", "Mondscheinsee", "Lago al chiaro di luna", "Maanlichtmeer", "Лунное озеро", "بحيرة ضوء القمر", "달빛 호수"),
    ("Robot Factory", "Fábrica de robots", "机器人工厂", "機器人工廠", "ロボット工場", "Usine à robots", "Roboterfabrik", "Fabbrica di robot", "Robotfabriek", "Фабрика роботов", "مصنع الروبوتات", "로봇 공장"),
    ("Cherry Blossom", "Flor de cerezo", "樱花", "櫻花", "桜", "Fleur de cerisier", "Kirschblüte", "Fiore di ciliegio", "Kersenbloesem", "Цветение сакуры", "زهر الكرز", "벚꽃"),
    ("Haunted Manor", "Mansión embrujada", "鬼屋庄园", "鬼屋莊園", "幽霊屋敷", "Manoir hanté", "Spukvilla", "Maniero stregato", "Spookhuis", "Дом с привидениями", "القصر المسكون", "유령의 저택"),
    ("Starlight Express", "Expreso estelar", "星光快车", "星光快車", "スターライト急行", "Express des étoiles", "Sternenexpress", "Espresso stellare", "Sterrenexpres", "Звёздный экспресс", "قطار النجوم", "별빛 특급"),
    ("Coral Reef", "Arrecife de coral", "珊瑚礁", "珊瑚礁", "サンゴ礁", "Récif de corail", "Korallenriff", "Barriera corallina", "Koraalrif", "Коралловый риф", "الشعاب المرجانية", "산호초"),
    ("Volcano Heart", "Corazón del volcán", "火山之心", "火山之心", "火山の心臓", "Cœur du volcan", "Vulkanherz", "Cuore del vulcano", "Vulkaanhart", "Сердце вулкана", "قلب البركان", "화산의 심장"),
    ("Cloud Castle", "Castillo de nubes", "云中城堡", "雲中城堡", "雲の城", "Château des nuages", "Wolkenschloss", "Castello tra le nuvole", "Wolkenkasteel", "Облачный замок", "قلعة السحاب", "구름 성"),
    ("Electric Dreams", "Sueños eléctricos", "电子梦境", "電子夢境", "エレクトリック・ドリーム", "Rêves électriques", "Elektrische Träume", "Sogni elettrici", "Elektrische dromen", "Электрические сны", "أحلام كهربائية", "전기의 꿈"),
    ("Pharaoh's Tomb", "Tumba del faraón", "法老之墓", "法老之墓", "ファラオの墓", "Tombeau du pharaon", "Grab des Pharaos", "Tomba del faraone", "Graf van de farao", "Гробница фараона", "قبر الفرعون", "파라오의 무덤"),
    ("Snow Carnival", "Carnaval de nieve", "冰雪嘉年华", "冰雪嘉年華", "雪のカーニバル", "Carnaval des neiges", "Schneekarneval", "Carnevale di neve", "Sneeuwcarnaval", "Снежный карнавал", "كرنفال الثلج", "눈 축제"),
    ("Rainbow Bridge", "Puente arcoíris", "彩虹桥", "彩虹橋", "虹の橋", "Pont arc-en-ciel", "Regenbogenbrücke", "Ponte arcobaleno", "Regenboogbrug", "Радужный мост", "جسر قوس قزح", "무지개 다리"),
    ("Bamboo Forest", "Bosque de bambú", "竹林", "竹林", "竹林", "Forêt de bambous", "Bambuswald", "Foresta di bambù", "Bamboebos", "Бамбуковый лес", "غابة الخيزران", "대나무 숲"),
    ("Clockwork Tower", "Torre de engranajes", "发条塔", "發條塔", "ぜんまい仕掛けの塔", "Tour mécanique", "Uhrwerkturm", "Torre a orologeria", "Uurwerktoren", "Часовая башня", "برج الساعة", "태엽 탑"),
    ("Savanna Sunset", "Atardecer en la sabana", "草原日落", "草原日落", "サバンナの夕日", "Coucher de soleil sur la savane", "Savannen-Sonnenuntergang", "Tramonto nella savana", "Savannezonsondergang", "Закат в саванне", "غروب السافانا", "사바나의 노을"),
    ("Deep Space", "Espacio profundo", "深空", "深空", "深宇宙", "Espace lointain", "Tiefer Weltraum", "Spazio profondo", "Diepe ruimte", "Глубокий космос", "الفضاء السحيق", "심우주"),
    ("Pirate Cove", "Cala pirata", "海盗湾", "海盜灣", "海賊の入り江", "Crique des pirates", "Piratenbucht", "Baia dei pirati", "Piratenbaai", "Пиратская бухта", "خليج القراصنة", "해적의 만"),
    ("Mirror Maze", "Laberinto de espejos", "镜之迷宫", "鏡之迷宮", "鏡の迷路", "Labyrinthe de miroirs", "Spiegellabyrinth", "Labirinto di specchi", "Spiegeldoolhof", "Зеркальный лабиринт", "متاهة المرايا", "거울 미로"),
    ("Dragon Gate", "Puerta del dragón", "龙门", "龍門", "竜の門", "Porte du dragon", "Drachentor", "Porta del drago", "Drakenpoort", "Врата дракона", "بوابة التنين", "용의 문"),
    ("Autumn Leaves", "Hojas de otoño", "秋叶", "秋葉", "秋の落ち葉", "Feuilles d'automne", "Herbstlaub", "Foglie d'autunno", "Herfstbladeren", "Осенние листья", "أوراق الخريف", "가을 낙엽"),
    ("Circus Night", "Noche de circo", "马戏之夜", "馬戲之夜", "サーカスの夜", "Nuit de cirque", "Zirkusnacht", "Notte al circo", "Circusnacht", "Ночь цирка", "ليلة السيرك", "서커스의 밤"),
    ("Arctic Lights", "Luces árticas", "极地之光", "極地之光", "北極の光", "Lumières arctiques", "Arktische Lichter", "Luci artiche", "Poollicht", "Арктическое сияние", "أضواء القطب", "북극의 빛"),
    ("Iron Rails", "Rieles de hierro", "钢铁轨道", "鋼鐵軌道", "鉄のレール", "Rails de fer", "Eiserne Schienen", "Binari di ferro", "IJzeren rails", "Железные рельсы", "قضبان الحديد", "강철 레일"),
    ("Emerald Falls", "Cataratas esmeralda", "翡翠瀑布", "翡翠瀑布", "エメラルドの滝", "Chutes d'émeraude", "Smaragdfälle", "Cascate di smeraldo", "Smaragdwatervallen", "Изумрудный водопад", "شلالات الزمرد", "에메랄드 폭포"),
    ("Samurai Path", "Senda del samurái", "武士之道", "武士之道", "侍の道", "Voie du samouraï", "Pfad des Samurai", "Via del samurai", "Pad van de samoerai", "Путь самурая", "طريق الساموراي", "사무라이의 길"),
    ("Toy Box", "Caja de juguetes", "玩具箱", "玩具箱", "おもちゃ箱", "Coffre à jouets", "Spielzeugkiste", "Scatola dei giocattoli", "Speelgoedkist", "Коробка игрушек", "صندوق الألعاب", "장난감 상자"),
    ("Aurora Sky", "Cielo de aurora", "极光天空", "極光天空", "オーロラの空", "Ciel d'aurore", "Polarlichthimmel", "Cielo d'aurora", "Noorderlichthemel", "Небо полярного сияния", "سماء الشفق", "오로라 하늘"),
    ("Canyon Echo", "Eco del cañón", "峡谷回声", "峽谷回聲", "峡谷のこだま", "Écho du canyon", "Schluchtenecho", "Eco del canyon", "Echo van de kloof", "Эхо каньона", "صدى الوادي", "협곡의 메아리"),
    ("Disco Fever", "Fiebre disco", "迪斯科狂热", "迪斯可狂熱", "ディスコフィーバー", "Fièvre disco", "Discofieber", "Febbre da discoteca", "Discokoorts", "Диско-лихорадка", "حمى الديسكو", "디스코 열풍"),
    ("Sunken Ruins", "Ruinas sumergidas", "沉没遗迹", "沉沒遺跡", "沈んだ遺跡", "Ruines englouties", "Versunkene Ruinen", "Rovine sommerse", "Verzonken ruïnes", "Затонувшие руины", "الآثار الغارقة", "가라앉은 유적"),
    ("Magma Core", "Núcleo de magma", "岩浆核心", "岩漿核心", "マグマの核", "Noyau de magma", "Magmakern", "Nucleo di magma", "Magmakern", "Магмовое ядро", "نواة الصهارة", "마그마 코어"),
    ("Lantern Festival", "Festival de faroles", "灯笼节", "燈籠節", "ランタン祭り", "Fête des lanternes", "Laternenfest", "Festa delle lanterne", "Lantaarnfeest", "Праздник фонарей", "مهرجان الفوانيس", "등불 축제"),
    ("Pumpkin Night", "Noche de calabazas", "南瓜之夜", "南瓜之夜", "カボチャの夜", "Nuit des citrouilles", "Kürbisnacht", "Notte delle zucche", "Pompoennacht", "Тыквенная ночь", "ليلة اليقطين", "호박의 밤"),
    ("Witch Forest", "Bosque de brujas", "女巫森林", "女巫森林", "魔女の森", "Forêt des sorcières", "Hexenwald", "Bosco delle streghe", "Heksenbos", "Лес ведьм", "غابة الساحرات", "마녀의 숲"),
    ("Bone Yard", "Cementerio de huesos", "骸骨墓地", "骸骨墓地", "骨の墓場", "Cimetière des os", "Knochenfriedhof", "Cimitero delle ossa", "Botenkerkhof", "Кладбище костей", "مقبرة العظام", "뼈의 묘지"),
    ("Galaxy Rush", "Carrera galáctica", "银河冲刺", "銀河衝刺", "ギャラクシーラッシュ", "Ruée galactique", "Galaxiensprint", "Corsa galattica", "Melkwegrace", "Галактический рывок", "اندفاع المجرة", "은하 질주"),
    ("Midnight Song", "Canción de medianoche", "午夜之歌", "午夜之歌", "真夜中の歌", "Chanson de minuit", "Mitternachtslied", "Canzone di mezzanotte", "Middernachtlied", "Полуночная песня", "أغنية منتصف الليل", "한밤의 노래"),
    ("Invisible Blocks", "Bloques invisibles", "隐形方块", "隱形方塊", "見えないブロック", "Blocs invisibles", "Unsichtbare Blöcke", "Blocchi invisibili", "Onzichtbare blokken", "Невидимые блоки", "الكتل الخفية", "보이지 않는 블록"),
    ("Secret Track", "Pista secreta", "秘密轨道", "秘密軌道", "秘密のトラック", "Piste secrète", "Geheime Strecke", "Pista segreta", "Geheime baan", "Секретная трасса", "المسار السري", "비밀 트랙"),
    ("Final Horizon", "Horizonte final", "终极地平线", "終極地平線", "最後の地平線", "Horizon final", "Letzter Horizont", "Orizzonte finale", "Laatste horizon", "Последний горизонт", "الأفق الأخير", "마지막 지평선"),
]
assert len(WORLD_NAMES) == 53

# The ball skins' role names (text ids 20001..20013) and their ability texts (20101..20113; {0} is the
# ability's chance, given with its "%" sign, as the role gallery writes it).
BALL_TEXTS = [
    (("Classic Ball", "Bola clásica", "经典球", "經典球", "クラシックボール", "Balle classique", "Klassischer Ball", "Palla classica", "Klassieke bal", "Классический шар", "الكرة الكلاسيكية", "클래식 볼"),
     ("A trusty ball with no tricks. Chance: {0}", "Una bola fiable sin trucos. Probabilidad: {0}", "可靠的球，没有花招。几率：{0}", "可靠的球，沒有花招。機率：{0}", "仕掛けのない頼れるボール。確率：{0}", "Une balle fiable, sans astuce. Chance : {0}", "Ein verlässlicher Ball ohne Tricks. Chance: {0}", "Una palla affidabile senza trucchi. Probabilità: {0}", "Een betrouwbare bal zonder trucjes. Kans: {0}", "Надёжный шар без хитростей. Шанс: {0}", "كرة موثوقة بلا حيل. الاحتمال: {0}", "특별한 기술이 없는 든든한 공. 확률: {0}")),
    (("Shield Ball", "Bola escudo", "护盾球", "護盾球", "シールドボール", "Balle bouclier", "Schildball", "Palla scudo", "Schildbal", "Шар-щит", "كرة الدرع", "실드 볼"),
     ("{0} chance to raise a shield when it is hit", "{0} de probabilidad de alzar un escudo al recibir un golpe", "受到撞击时有{0}几率升起护盾", "受到撞擊時有{0}機率升起護盾", "ぶつかると{0}の確率でシールドを張る", "{0} de chances de lever un bouclier quand elle est touchée", "{0} Chance, bei einem Treffer einen Schild zu errichten", "{0} di probabilità di alzare uno scudo quando viene colpita", "{0} kans om een schild op te zetten bij een treffer", "{0} шанс поднять щит при ударе", "احتمال {0} لرفع درع عند الاصطدام", "부딪히면 {0} 확률로 실드를 펼칩니다")),
    (("Basketball", "Balón de baloncesto", "篮球", "籃球", "バスケットボール", "Ballon de basket", "Basketball", "Pallone da basket", "Basketbal", "Баскетбольный мяч", "كرة السلة", "농구공"),
     ("{0} chance to bounce back onto the track after a fall", "{0} de probabilidad de rebotar a la pista tras una caída", "坠落后有{0}几率弹回轨道", "墜落後有{0}機率彈回軌道", "落ちても{0}の確率でコースに跳ね戻る", "{0} de chances de rebondir sur la piste après une chute", "{0} Chance, nach einem Sturz zurück auf die Bahn zu springen", "{0} di probabilità di rimbalzare sulla pista dopo una caduta", "{0} kans om na een val terug op de baan te stuiteren", "{0} шанс отскочить обратно на трассу после падения", "احتمال {0} للارتداد إلى المسار بعد السقوط", "떨어진 뒤 {0} 확률로 트랙에 다시 튀어 오릅니다")),
    (("Mummy Ball", "Bola momia", "木乃伊球", "木乃伊球", "ミイラボール", "Balle momie", "Mumienball", "Palla mummia", "Mummiebal", "Шар-мумия", "كرة المومياء", "미라 볼"),
     ("{0} chance to unwrap and survive a deadly tile", "{0} de probabilidad de desvendarse y sobrevivir a una casilla mortal", "有{0}几率解开绷带躲过致命方块", "有{0}機率解開繃帶躲過致命方塊", "{0}の確率で包帯をほどき危険なタイルを切り抜ける", "{0} de chances de se défaire et de survivre à une case mortelle", "{0} Chance, sich abzuwickeln und ein tödliches Feld zu überleben", "{0} di probabilità di sbendarsi e sopravvivere a una casella mortale", "{0} kans om los te wikkelen en een dodelijke tegel te overleven", "{0} шанс размотаться и пережить смертельную плитку", "احتمال {0} لفك اللفائف والنجاة من بلاطة قاتلة", "{0} 확률로 붕대를 풀고 치명적인 타일에서 살아남습니다")),
    (("Eye Ball", "Bola ojo", "眼球", "眼球", "アイボール", "Balle œil", "Augenball", "Palla occhio", "Oogbal", "Шар-глаз", "كرة العين", "눈알 볼"),
     ("{0} chance to reveal hidden tiles ahead", "{0} de probabilidad de revelar casillas ocultas", "有{0}几率看穿前方隐藏的方块", "有{0}機率看穿前方隱藏的方塊", "{0}の確率で前方の隠れたタイルを見抜く", "{0} de chances de révéler les cases cachées", "{0} Chance, versteckte Felder aufzudecken", "{0} di probabilità di rivelare le caselle nascoste", "{0} kans om verborgen tegels te onthullen", "{0} шанс увидеть скрытые плитки впереди", "احتمال {0} لكشف البلاطات المخفية أمامك", "{0} 확률로 앞의 숨은 타일을 드러냅니다")),
    (("Mechanic Ball", "Bola mecánica", "机械球", "機械球", "メカボール", "Balle mécanique", "Mechanikball", "Palla meccanica", "Mechanische bal", "Механический шар", "الكرة الميكانيكية", "메카닉 볼"),
     ("{0} chance to fly over a gap", "{0} de probabilidad de volar sobre un hueco", "有{0}几率飞越缺口", "有{0}機率飛越缺口", "{0}の確率で穴を飛び越える", "{0} de chances de survoler un trou", "{0} Chance, über eine Lücke zu fliegen", "{0} di probabilità di volare sopra un buco", "{0} kans om over een gat te vliegen", "{0} шанс перелететь через пропасть", "احتمال {0} للطيران فوق فجوة", "{0} 확률로 틈을 날아서 건넙니다")),
    (("Snow Ball", "Bola de nieve", "雪球", "雪球", "スノーボール", "Boule de neige", "Schneeball", "Palla di neve", "Sneeuwbal", "Снежок", "كرة الثلج", "눈덩이"),
     ("{0} chance to become a snowman and roll on", "{0} de probabilidad de volverse muñeco de nieve y seguir", "有{0}几率变成雪人继续滚动", "有{0}機率變成雪人繼續滾動", "{0}の確率で雪だるまになって転がり続ける", "{0} de chances de devenir un bonhomme de neige et de continuer", "{0} Chance, zum Schneemann zu werden und weiterzurollen", "{0} di probabilità di diventare un pupazzo di neve e proseguire", "{0} kans om een sneeuwpop te worden en door te rollen", "{0} шанс стать снеговиком и катиться дальше", "احتمال {0} للتحول إلى رجل ثلج ومواصلة التدحرج", "{0} 확률로 눈사람이 되어 계속 굴러갑니다")),
    (("Sound Ball", "Bola sonora", "音波球", "音波球", "サウンドボール", "Balle sonore", "Klangball", "Palla sonora", "Geluidsbal", "Звуковой шар", "كرة الصوت", "사운드 볼"),
     ("{0} chance to shatter a danger with its beat", "{0} de probabilidad de romper un peligro con su ritmo", "有{0}几率用节拍震碎障碍", "有{0}機率用節拍震碎障礙", "{0}の確率でビートで障害を砕く", "{0} de chances de briser un danger au rythme", "{0} Chance, eine Gefahr mit seinem Beat zu zerschmettern", "{0} di probabilità di frantumare un pericolo con il ritmo", "{0} kans om een gevaar met zijn beat te verbrijzelen", "{0} шанс разбить опасность своим ритмом", "احتمال {0} لتحطيم خطر بإيقاعها", "{0} 확률로 비트로 위험을 부숩니다")),
    (("Float Ball", "Bola flotante", "漂浮球", "漂浮球", "フロートボール", "Balle flottante", "Schwebeball", "Palla fluttuante", "Zweefbal", "Парящий шар", "الكرة الطافية", "플로트 볼"),
     ("{0} chance to float for a while after a jump", "{0} de probabilidad de flotar un rato tras un salto", "跳跃后有{0}几率漂浮一段时间", "跳躍後有{0}機率漂浮一段時間", "ジャンプ後{0}の確率でしばらく浮かぶ", "{0} de chances de flotter un moment après un saut", "{0} Chance, nach einem Sprung eine Weile zu schweben", "{0} di probabilità di fluttuare per un po' dopo un salto", "{0} kans om na een sprong even te zweven", "{0} шанс парить после прыжка", "احتمال {0} للطفو لبعض الوقت بعد القفز", "점프 후 {0} 확률로 잠시 떠 있습니다")),
    (("Clown Ball", "Bola payaso", "小丑球", "小丑球", "ピエロボール", "Balle clown", "Clownball", "Palla pagliaccio", "Clownsbal", "Шар-клоун", "كرة المهرج", "광대 볼"),
     ("{0} chance to juggle past an enemy", "{0} de probabilidad de esquivar a un enemigo haciendo malabares", "有{0}几率耍着杂技躲过敌人", "有{0}機率耍著雜技躲過敵人", "{0}の確率でジャグリングして敵をかわす", "{0} de chances de jongler pour éviter un ennemi", "{0} Chance, jonglierend an einem Gegner vorbeizukommen", "{0} di probabilità di superare un nemico facendo il giocoliere", "{0} kans om jonglerend langs een vijand te komen", "{0} шанс увернуться от врага, жонглируя", "احتمال {0} لتجاوز عدو بالشعوذة", "{0} 확률로 저글링하며 적을 피합니다")),
    (("Football", "Balón de fútbol", "足球", "足球", "サッカーボール", "Ballon de foot", "Fußball", "Pallone da calcio", "Voetbal", "Футбольный мяч", "كرة القدم", "축구공"),
     ("{0} chance to kick through a wall", "{0} de probabilidad de atravesar un muro de una patada", "有{0}几率一脚踢穿墙壁", "有{0}機率一腳踢穿牆壁", "{0}の確率で壁を蹴り抜ける", "{0} de chances de traverser un mur d'un tir", "{0} Chance, eine Wand zu durchschießen", "{0} di probabilità di sfondare un muro con un calcio", "{0} kans om door een muur te schieten", "{0} шанс пробить стену ударом", "احتمال {0} لاختراق جدار بركلة", "{0} 확률로 벽을 차서 뚫습니다")),
    (("Song Ball", "Bola canción", "歌声球", "歌聲球", "ソングボール", "Balle chanson", "Liedball", "Palla canzone", "Liedjesbal", "Поющий шар", "كرة الأغنية", "노래 볼"),
     ("{0} chance to keep the music playing after a crash", "{0} de probabilidad de mantener la música tras un choque", "撞击后有{0}几率让音乐继续", "撞擊後有{0}機率讓音樂繼續", "ぶつかっても{0}の確率で音楽が止まらない", "{0} de chances que la musique continue après un choc", "{0} Chance, dass die Musik nach einem Aufprall weiterspielt", "{0} di probabilità che la musica continui dopo un urto", "{0} kans dat de muziek na een botsing doorspeelt", "{0} шанс, что музыка не прервётся после удара", "احتمال {0} لاستمرار الموسيقى بعد الاصطدام", "충돌 후에도 {0} 확률로 음악이 계속됩니다")),
    (("Pumpkin Ball", "Bola calabaza", "南瓜球", "南瓜球", "カボチャボール", "Balle citrouille", "Kürbisball", "Palla zucca", "Pompoenbal", "Шар-тыква", "كرة اليقطين", "호박 볼"),
     ("{0} chance to grin through a danger unharmed", "{0} de probabilidad de cruzar un peligro sin daño", "有{0}几率笑着毫发无伤地穿过障碍", "有{0}機率笑著毫髮無傷地穿過障礙", "{0}の確率で危険を無傷で笑い抜ける", "{0} de chances de traverser un danger indemne", "{0} Chance, eine Gefahr grinsend unversehrt zu überstehen", "{0} di probabilità di superare un pericolo illesa", "{0} kans om grijnzend ongedeerd door een gevaar te komen", "{0} шанс невредимым пройти опасность", "احتمال {0} لعبور خطر دون أذى", "{0} 확률로 위험을 무사히 통과합니다")),
]
assert len(BALL_TEXTS) == 13

# Countries: (code, name). The dialog lists the codes in this order.
COUNTRIES = [
    ("US", "United States"), ("GB", "United Kingdom"), ("CA", "Canada"), ("AU", "Australia"), ("DE", "Germany"),
    ("FR", "France"), ("ES", "Spain"), ("IT", "Italy"), ("NL", "Netherlands"), ("BE", "Belgium"),
    ("CH", "Switzerland"), ("AT", "Austria"), ("SE", "Sweden"), ("NO", "Norway"), ("DK", "Denmark"),
    ("FI", "Finland"), ("PL", "Poland"), ("PT", "Portugal"), ("IE", "Ireland"), ("RU", "Russia"),
    ("UA", "Ukraine"), ("TR", "Turkey"), ("GR", "Greece"), ("CZ", "Czechia"), ("HU", "Hungary"),
    ("RO", "Romania"), ("CN", "China"), ("TW", "Taiwan"), ("HK", "Hong Kong"), ("JP", "Japan"),
    ("KR", "South Korea"), ("IN", "India"), ("ID", "Indonesia"), ("TH", "Thailand"), ("VN", "Vietnam"),
    ("PH", "Philippines"), ("MY", "Malaysia"), ("SG", "Singapore"), ("SA", "Saudi Arabia"),
    ("AE", "United Arab Emirates"), ("EG", "Egypt"), ("MA", "Morocco"), ("ZA", "South Africa"),
    ("NG", "Nigeria"), ("BR", "Brazil"), ("MX", "Mexico"), ("AR", "Argentina"), ("CL", "Chile"),
    ("CO", "Colombia"), ("PE", "Peru"), ("NZ", "New Zealand"), ("IL", "Israel"),
]

# Interface texts by text id: id -> (note, twelve texts).
TEXTS = {
    901: ("title of the free-storage dialog",
          ("Not enough storage", "Espacio insuficiente", "存储空间不足", "儲存空間不足", "空き容量が足りません", "Espace de stockage insuffisant", "Nicht genug Speicher", "Spazio insufficiente", "Onvoldoende opslag", "Недостаточно памяти", "مساحة التخزين غير كافية", "저장 공간 부족")),
    902: ("content of the free-storage dialog; {0} is the missing megabytes",
          ("The game needs {0} MB more free storage to download new worlds.", "El juego necesita {0} MB más de espacio libre para descargar mundos nuevos.", "游戏还需要{0} MB可用空间才能下载新世界。", "遊戲還需要{0} MB可用空間才能下載新世界。", "新しいワールドをダウンロードするには、あと{0} MBの空き容量が必要です。", "Le jeu a besoin de {0} Mo d'espace libre en plus pour télécharger de nouveaux mondes.", "Das Spiel braucht {0} MB mehr freien Speicher, um neue Welten zu laden.", "Il gioco ha bisogno di altri {0} MB liberi per scaricare nuovi mondi.", "De game heeft nog {0} MB vrije opslag nodig om nieuwe werelden te downloaden.", "Для загрузки новых миров игре нужно ещё {0} МБ свободной памяти.", "تحتاج اللعبة إلى {0} ميغابايت إضافية من المساحة الحرة لتنزيل عوالم جديدة.", "새 월드를 내려받으려면 여유 공간이 {0}MB 더 필요합니다.")),
    903: ("button of the free-storage dialog",
          ("OK", "Aceptar", "确定", "確定", "OK", "OK", "OK", "OK", "OK", "ОК", "موافق", "확인")),
    904: ("title of the storage-permission dialog",
          ("Permission needed", "Permiso necesario", "需要权限", "需要權限", "許可が必要です", "Autorisation requise", "Berechtigung benötigt", "Autorizzazione necessaria", "Toestemming nodig", "Требуется разрешение", "الإذن مطلوب", "권한 필요")),
    905: ("content of the storage-permission dialog; {0} is the folder the game stores its content in",
          ("Please allow the game to use storage so it can keep its worlds in {0}.", "Permite que el juego use el almacenamiento para guardar sus mundos en {0}.", "请允许游戏使用存储空间，以便将世界保存在{0}。", "請允許遊戲使用儲存空間，以便將世界保存在{0}。", "ワールドを{0}に保存するため、ストレージの使用を許可してください。", "Autorisez le jeu à utiliser le stockage pour garder ses mondes dans {0}.", "Bitte erlaube dem Spiel den Speicherzugriff, damit es seine Welten in {0} ablegen kann.", "Consenti al gioco di usare la memoria per salvare i suoi mondi in {0}.", "Geef de game toegang tot de opslag zodat hij zijn werelden in {0} kan bewaren.", "Разрешите игре доступ к хранилищу, чтобы хранить миры в {0}.", "يرجى السماح للعبة باستخدام التخزين لحفظ عوالمها في {0}.", "월드를 {0}에 저장할 수 있도록 저장소 사용을 허용해 주세요.")),
    906: ("button of the storage-permission dialog",
          ("Allow", "Permitir", "允许", "允許", "許可する", "Autoriser", "Erlauben", "Consenti", "Toestaan", "Разрешить", "السماح", "허용")),
}


def all_rows():
    """Every row of the language table: (id, note, twelve texts)."""
    rows = []
    for n, names in enumerate(WORLD_NAMES, start=1):
        rows.append((10000 + n, "name of world %d" % n) + tuple(names))
    for t, (name, ability) in enumerate(BALL_TEXTS, start=1):
        rows.append((20000 + t, "role name of ball %d" % t) + tuple(name))
        rows.append((20100 + t, "ability of ball %d; {0} is its chance with its per cent sign" % t) + tuple(ability))
    for text_id, (note, translations) in TEXTS.items():
        rows.append((text_id, note) + tuple(translations))
    rows += texts_ui.rows() + texts_ui2.rows()
    ids = [r[0] for r in rows]
    assert len(ids) == len(set(ids)), "a text id is written twice"
    return rows
